#include "fonts.h"

#include <QFont>

namespace Platform {

void AnswerWindowsFontNames()
{
    // A substitute that is missing is passed over: the system's own answer for the name follows.
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
}

} // namespace Platform
