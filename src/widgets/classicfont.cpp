#include "classicfont.h"

#include <QFontInfo>
#include <QWidget>

namespace {

constexpr int SubstituteStretch = 85;

bool isSubstitutedClassic(const QFont &font)
{
    static const QString classic = QStringLiteral("MS Sans Serif");
    return font.family() == classic && QFontInfo(font).family() != classic;
}

void condense(QWidget *widget)
{
    QFont font = widget->font();
    if (font.stretch() == SubstituteStretch || !isSubstitutedClassic(font))
        return;
    font.setStretch(SubstituteStretch);
    widget->setFont(font);
}

} // namespace

void condenseSubstitutedFonts(QWidget *root)
{
    condense(root);
    for (QWidget *child : root->findChildren<QWidget *>())
        condense(child);
}

QFont classicFont(int points)
{
    QFont font;
    font.setPointSize(points);
    return withFamily(font, QStringLiteral("MS Sans Serif"));
}

QFont withFamily(QFont font, const QString &family)
{
    font.setFamily(family);
    font.setStretch(isSubstitutedClassic(font) ? SubstituteStretch : int(QFont::AnyStretch));
    return font;
}
