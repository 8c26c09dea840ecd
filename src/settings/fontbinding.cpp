#include "fontbinding.h"

#include "widgets/classicfont.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <utility>

void FontBinding::attach(QWidget &control)
{
    m_control = &control;
    if (m_waiting)
        std::exchange(m_waiting, nullptr)();
}

StoredFont FontBinding::stored(int pixelsPerInch) const
{
    if (!m_control && m_make)
        m_make();
    Q_ASSERT(m_control);
    const QFont font = m_control->font();
    StoredFont out;
    out.charset = m_charset;
    out.color = m_color;
    out.size = font.pointSize();
    out.height = fontHeight(out.size, pixelsPerInch);
    out.name = font.family();
    out.pitch = m_pitch;
    out.bold = font.bold();
    out.italic = font.italic();
    out.underline = font.underline();
    out.strikeOut = font.strikeOut();
    return out;
}

void FontBinding::restore(Reading read, int pixelsPerInch)
{
    auto restoreNow = [this, read = std::move(read), pixelsPerInch] {
        apply(*m_control, read(stored(pixelsPerInch)));
    };
    if (m_control)
        restoreNow();
    else
        m_waiting = std::move(restoreNow);
}

void FontBinding::apply(QWidget &control, const StoredFont &stored)
{
    QFont font = withFamily(control.font(), stored.name);
    if (stored.size > 0)
        font.setPointSize(stored.size);
    font.setBold(stored.bold);
    font.setItalic(stored.italic);
    font.setUnderline(stored.underline);
    font.setStrikeOut(stored.strikeOut);
    font.setFixedPitch(stored.pitch == StoredFont::Fixed);
    control.setFont(font);
    m_charset = stored.charset;
    m_pitch = stored.pitch;
    applyColor(control, stored.color);
}

// System colours (top bit set) are the normal text colour; others are 0x00BBGGRR.
void FontBinding::applyColor(QWidget &control, qint32 color)
{
    if (color == m_color)
        return;
    m_color = color;
    const QColor text = color < 0 ? QApplication::palette(&control).color(QPalette::Text)
                                  : QColor(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
    QPalette palette = control.palette();
    palette.setColor(QPalette::Text, text);
    control.setPalette(palette);
}
