#pragma once
// The shared settings mirror is written by other workstations, so this program reads only plain
// text values from it. The toolkit turns an INI value that begins with "@" into the type it
// names, decoding serialized data whose declared sizes it trusts; such values are left out here,
// and every other value is written again as one quoted text, in a form that the toolkit reads
// back as exactly that text.

#include <QByteArray>

QByteArray PlainIniText(const QByteArray& ini);
