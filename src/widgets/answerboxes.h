#pragma once

#include <array>

class ProfGrid;
class QCheckBox;

// The four answer boxes A to D of a page and the question grid whose
// column 1 marks the ticked answers with "X" (rows 1 to 4).
class AnswerBoxes
{
public:
    // Gives the boxes the classic spacing of box and caption.
    AnswerBoxes(const std::array<QCheckBox *, 4> &boxes, ProfGrid &grid);

    std::array<bool, 4> ticks() const;
    // Ticks exactly the boxes given; each box that changes raises its signals.
    void setTicks(const std::array<bool, 4> &ticks);
    void setEnabled(bool enabled);
    // Column 1 of the grid shows "X" exactly in the rows of the ticked boxes.
    void writeMarks();
    // Toggles the box of answer 0..3 (A..D) unless it is disabled.
    void toggle(int answer);
    // Toggles the box of a grid row 1..4; the question row 0 toggles nothing.
    void toggleRow(int row);
    const std::array<QCheckBox *, 4> &boxes() const { return m_boxes; }

private:
    std::array<QCheckBox *, 4> m_boxes;
    ProfGrid &m_grid;
};
