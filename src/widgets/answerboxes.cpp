#include "answerboxes.h"

#include "classicstyle.h"
#include "profgrid.h"

#include <QCheckBox>

AnswerBoxes::AnswerBoxes(const std::array<QCheckBox *, 4> &boxes, ProfGrid &grid) : m_boxes(boxes), m_grid(grid)
{
    for (QCheckBox *box : m_boxes)
        box->setStyle(ClassicStyle::instance());
}

std::array<bool, 4> AnswerBoxes::ticks() const
{
    std::array<bool, 4> ticked{};
    for (std::size_t i = 0; i < 4; ++i)
        ticked[i] = m_boxes[i]->isChecked();
    return ticked;
}

void AnswerBoxes::setTicks(const std::array<bool, 4> &ticks)
{
    for (std::size_t i = 0; i < 4; ++i)
        m_boxes[i]->setChecked(ticks[i]);
}

void AnswerBoxes::setEnabled(bool enabled)
{
    for (QCheckBox *box : m_boxes)
        box->setEnabled(enabled);
}

void AnswerBoxes::writeMarks()
{
    for (std::size_t i = 0; i < 4; ++i)
        m_grid.setCellText(1, int(i) + 1, m_boxes[i]->isChecked() ? QStringLiteral("X") : QString());
}

void AnswerBoxes::toggle(int answer)
{
    if (answer < 0 || answer > 3)
        return;
    QCheckBox *box = m_boxes[std::size_t(answer)];
    if (box->isEnabled())
        box->setChecked(!box->isChecked());
}

void AnswerBoxes::toggleRow(int row)
{
    toggle(row - 1);
}
