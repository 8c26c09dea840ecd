#pragma once

#include <QFont>

class QWidget;

// The windows' classic font, "MS Sans Serif" at a size in points, condensed
// where it is substituted (see below). A window given it before its children
// are made passes the condensing on to them at no further cost.
QFont classicFont(int points);

// The windows are laid out for the narrow "MS Sans Serif". Where the system
// substitutes a wider family for it, the substitute is drawn condensed so
// that captions keep fitting their places. Applies to `root` and its children.
void condenseSubstitutedFonts(QWidget *root);

// `font` in another family, condensed exactly when that family is a
// substituted "MS Sans Serif".
QFont withFamily(QFont font, const QString &family);
