// The headers nearly every test includes, read once per test program.
#include "../../cmake/precompiled.h"
#include <QtTest>
