#pragma once

#include <QTableView>

// A grid of text cells addressed (column, row), both from 0: per-cell text,
// background and font style; alignment and style set for a whole column
// reach its cells; the grid's font reaches every cell, which keeps its own
// style (bold stays bold). Rows grow to their text and never shrink below
// the default height. Selecting a cell, by the user or the program, raises
// click(); so does a click on the cell that is already current.
class ProfGrid : public QTableView
{
    Q_OBJECT

public:
    enum Style { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
    Q_DECLARE_FLAGS(Styles, Style)

    explicit ProfGrid(QWidget *parent = nullptr);
    ~ProfGrid() override;

    int rowCount() const;
    int columnCount() const;
    void setRowCount(int rows);
    void setColumnCount(int columns);
    // "47,19,517,16": the widths of the columns in pixels, left to right.
    void setColumnWidths(const QString &widths);
    void setDefaultRowHeight(int height);
    void setTextMargin(int pixels);
    int textMargin() const { return m_margin; }
    void setWrapText(bool wrap);
    bool wrapText() const { return m_wrap; }
    // Only lines between the rows, none between the columns.
    void setHorizontalLinesOnly(bool on);
    bool horizontalLinesOnly() const { return m_horizontalLinesOnly; }
    // Whether the current cell is marked (highlight and focus rectangle).
    void setFocusRect(bool on);
    bool focusRect() const { return m_focusRect; }

    QString cellText(int col, int row) const;
    void setCellText(int col, int row, const QString &text);
    // The texts into the cells row by row from (0, 0), as many as there are
    // cells, as setCellText would write them one by one.
    void setCellTexts(const QStringList &texts);
    // An invalid colour is the grid's normal window colour.
    QColor cellColor(int col, int row) const;
    void setCellColor(int col, int row, const QColor &color);
    Styles cellStyle(int col, int row) const;
    void addCellStyle(int col, int row, Styles styles);
    Qt::Alignment cellAlignment(int col, int row) const;
    void setCellAlignment(int col, int row, Qt::Alignment horizontal);
    QFont cellFont(int col, int row) const;

    // Column settings pass on to every cell of the column, now and later.
    void setColumnAlignment(int col, Qt::Alignment horizontal);
    void addColumnStyle(int col, Styles styles);

    int col() const { return currentIndex().column(); }
    int row() const { return currentIndex().row(); }
    // Makes a cell current, scrolls it into view and raises click() when the
    // cell changes; refuses cells outside the grid. Returns whether it was taken.
    bool selectCell(int col, int row);
    int topRow() const;
    void setTopRow(int row);
    // Typing never selects a cell.
    void keyboardSearch(const QString &) override {}

Q_SIGNALS:
    void click();
    void doubleClick();

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // Each notch of the wheel (120 units, smaller deltas adding up) moves
    // the current cell one row up or down and selects it.
    void wheelEvent(QWheelEvent *event) override;

private:
    class Cells;
    struct ColumnDefaults
    {
        Qt::Alignment alignment = Qt::AlignLeft;
        Styles styles;
    };

    bool isCell(int col, int row) const;
    void resizeCells(int rows, int columns);
    // The font a cell is drawn in: the grid's, or its own for a style of its own.
    QFont drawnFont(int col, int row) const;
    static int textHeight(const QFont &font, int width, int flags, const QString &text);
    int neededHeight(int col, int row, int width, int flags) const;
    void fitRowHeight(int row);
    void fitAllRows();
    void ensureCurrentCell();

    Cells *m_cells;
    QList<ColumnDefaults> m_columns;
    Styles m_fontStyles;
    int m_defaultRowHeight = 20;
    int m_margin = 2;
    bool m_wrap = false;
    bool m_focusRect = false;
    bool m_horizontalLinesOnly = false;
    bool m_silent = false;
    int m_wheelDelta = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ProfGrid::Styles)
