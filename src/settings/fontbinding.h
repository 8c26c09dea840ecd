#pragma once

#include "storedfont.h"

#include <functional>

class QWidget;

// A control's font in the terms of the settings file, and back. Qt fonts
// have no character set, and our controls draw text in the palette's text
// colour; so the binding keeps the character set and the colour code that
// the file gave, and the pitch along with them.
class FontBinding
{
public:
    explicit FontBinding(QWidget &control) : m_control(&control) {}
    // A control that is made when first wanted: `make` makes it and attaches
    // it to the binding. A font restored before then waits for the control.
    explicit FontBinding(std::function<void()> make) : m_make(std::move(make)) {}

    void attach(QWidget &control);
    // Makes the control if it does not exist yet.
    StoredFont stored(int pixelsPerInch) const;
    // The control's stored font as `read` changes it (with what the settings
    // file holds) goes into the control: name, size and style into its font,
    // which passes them on (our grid to its cells); a size below 1 leaves
    // the size. Without a control yet, this waits for it.
    using Reading = std::function<StoredFont(const StoredFont &current)>;
    void restore(Reading read, int pixelsPerInch);

private:
    void apply(QWidget &control, const StoredFont &font);
    void applyColor(QWidget &control, qint32 color);

    QWidget *m_control = nullptr;
    std::function<void()> m_make;
    std::function<void()> m_waiting;
    int m_charset = StoredFont().charset;
    qint32 m_color = StoredFont::WindowTextColor;
    StoredFont::Pitch m_pitch = StoredFont::Default;
};
