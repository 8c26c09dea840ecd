#include "profgrid.h"

#include "classicstyle.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <QStyledItemDelegate>

namespace {

// Paints a cell the way the grid wants it: its own background, its text with
// the grid's margin and wrapping, and the mark of the current cell only on
// grids that show one.
class CellDelegate final : public QStyledItemDelegate
{
public:
    explicit CellDelegate(ProfGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool marked = m_grid->focusRect() && index == m_grid->currentIndex();
        const QVariant background = index.data(Qt::BackgroundRole);
        QColor fill = option.palette.color(QPalette::Base);
        if (marked)
            fill = option.palette.color(QPalette::Highlight);
        else if (background.canConvert<QBrush>() && background.value<QBrush>().style() != Qt::NoBrush)
            fill = background.value<QBrush>().color();
        painter->fillRect(option.rect, fill);

        const int m = m_grid->textMargin();
        const QRect textRect = option.rect.adjusted(m, m, -m, -m);
        const auto horizontal = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
        const int vertical = m_grid->wrapText() ? Qt::AlignTop : Qt::AlignVCenter;
        int flags = int(horizontal ? horizontal : Qt::AlignLeft) | vertical;
        if (m_grid->wrapText())
            flags |= Qt::TextWordWrap;
        painter->save();
        const QVariant own = index.data(Qt::FontRole);
        painter->setFont(own.isValid() ? own.value<QFont>() : m_grid->font());
        painter->setPen(option.palette.color(marked ? QPalette::HighlightedText : QPalette::Text));
        painter->setClipRect(option.rect);
        painter->drawText(textRect, flags, index.data(Qt::DisplayRole).toString());
        painter->restore();

        if (m_grid->horizontalLinesOnly()) {
            painter->setPen(QColor(0xc0, 0xc0, 0xc0));
            painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        }

        if (marked && m_grid->hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(m_grid);
            focus.rect = option.rect.adjusted(1, 1, -1, -1);
            focus.backgroundColor = fill;
            m_grid->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, m_grid);
        }
    }

private:
    ProfGrid *m_grid;
};

QFont styled(QFont font, ProfGrid::Styles styles)
{
    font.setBold(styles.testFlag(ProfGrid::Bold));
    font.setItalic(styles.testFlag(ProfGrid::Italic));
    font.setUnderline(styles.testFlag(ProfGrid::Underline));
    font.setStrikeOut(styles.testFlag(ProfGrid::StrikeOut));
    return font;
}

// Whether `text` lays out as one line in the font itself, with no fallback
// font (which may be taller) for any of its characters.
bool isOneLineInFont(const QFontMetrics &metrics, const QString &text)
{
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
            || c.isSurrogate() || !metrics.inFont(c))
            return false;
    }
    return true;
}

ProfGrid::Styles styleOf(const QFont &font)
{
    ProfGrid::Styles s;
    s.setFlag(ProfGrid::Bold, font.bold());
    s.setFlag(ProfGrid::Italic, font.italic());
    s.setFlag(ProfGrid::Underline, font.underline());
    s.setFlag(ProfGrid::StrikeOut, font.strikeOut());
    return s;
}

} // namespace

// The cells, row by row. Each keeps the height its text needs at one width
// and wrapping until its text or font changes: a row is fitted after every
// change of one of its cells, and measuring text is the dearest part of that.
class ProfGrid::Cells final : public QAbstractTableModel
{
public:
    struct Cell
    {
        QString text;
        QColor colour;  // invalid: the grid's normal colour
        Styles styles;
        Qt::Alignment alignment = Qt::AlignLeft;
        int fittedWidth = -1;
        int fittedFlags = 0;
        int fittedHeight = 0;
    };

    explicit Cells(ProfGrid *grid) : QAbstractTableModel(grid), m_grid(grid) {}

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_columns; }
    Qt::ItemFlags flags(const QModelIndex &) const override { return Qt::ItemIsEnabled | Qt::ItemIsSelectable; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const Cell &c = at(index.column(), index.row());
        switch (role) {
        case Qt::DisplayRole:
            return c.text;
        case Qt::BackgroundRole:
            return c.colour.isValid() ? QVariant(QBrush(c.colour)) : QVariant();
        case Qt::TextAlignmentRole:
            return int(c.alignment);
        case Qt::FontRole:
            // A cell in the style of the grid's font is drawn in that font.
            return c.styles != styleOf(m_grid->font()) ? QVariant(styled(m_grid->font(), c.styles)) : QVariant();
        default:
            return {};
        }
    }

    const Cell &at(int col, int row) const { return m_cells[row * m_columns + col]; }
    // A cell to change; call changed() afterwards if what it shows changed.
    Cell &edit(int col, int row) { return m_cells[row * m_columns + col]; }
    // Whether the text changed; the height fitted to the old one is then forgotten.
    bool setText(int col, int row, const QString &text)
    {
        Cell &cell = edit(col, row);
        if (cell.text == text)
            return false;
        cell.text = text;
        cell.fittedWidth = -1;
        return true;
    }
    void changed(int col, int row)
    {
        const QModelIndex i = index(row, col);
        Q_EMIT dataChanged(i, i);
    }

    // New cells take the columns' settings and the style of the grid's font.
    void resize(int rows, int columns, const QList<ColumnDefaults> &defaults)
    {
        beginResetModel();
        QList<Cell> cells(qsizetype(rows) * columns);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                Cell &cell = cells[r * columns + c];
                if (r < m_rows && c < m_columns) {
                    cell = at(c, r);
                } else {
                    const ColumnDefaults d = c < defaults.size() ? defaults[c] : ColumnDefaults{};
                    cell.alignment = d.alignment;
                    cell.styles = d.styles | styleOf(m_grid->font());
                }
            }
        m_cells = std::move(cells);
        m_rows = rows;
        m_columns = columns;
        endResetModel();
    }

private:
    ProfGrid *m_grid;
    QList<Cell> m_cells;
    int m_rows = 0;
    int m_columns = 0;
};

ProfGrid::ProfGrid(QWidget *parent) : QTableView(parent), m_cells(new Cells(this))
{
    setModel(m_cells);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(m_defaultRowHeight);
    horizontalHeader()->setMinimumSectionSize(1);
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setItemDelegate(new CellDelegate(this));
    setStyle(ClassicStyle::instance());
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        if (!m_silent && current.isValid())
            Q_EMIT click();
    });
}

ProfGrid::~ProfGrid() = default;

int ProfGrid::rowCount() const
{
    return m_cells->rowCount();
}

int ProfGrid::columnCount() const
{
    return m_cells->columnCount();
}

void ProfGrid::setRowCount(int rows)
{
    resizeCells(qMax(0, rows), columnCount());
}

void ProfGrid::setColumnCount(int columns)
{
    m_columns.resize(qMax(0, columns));
    resizeCells(rowCount(), qMax(0, columns));
}

// Cells outside the new size go, the current cell with them when it was one
// of them (as the cell kept in the same place stays current).
void ProfGrid::resizeCells(int rows, int columns)
{
    if (rows == rowCount() && columns == columnCount())
        return;
    const QModelIndex current = currentIndex();
    const int heightOf = verticalHeader()->defaultSectionSize();
    QList<int> heights;
    for (int r = 0; r < qMin(rows, rowCount()); ++r)
        heights << rowHeight(r);
    m_silent = true;
    m_cells->resize(rows, columns, m_columns);
    m_silent = false;
    for (int r = 0; r < rows; ++r)
        setRowHeight(r, r < heights.size() ? heights[r] : heightOf);
    if (current.isValid() && current.row() < rows && current.column() < columns) {
        m_silent = true;
        setCurrentIndex(m_cells->index(current.row(), current.column()));
        m_silent = false;
    }
    ensureCurrentCell();
}

// A grid with cells always has a current cell, (0, 0) to begin with; taking
// it is no selection by anybody and raises nothing.
void ProfGrid::ensureCurrentCell()
{
    if (rowCount() > 0 && columnCount() > 0 && !currentIndex().isValid()) {
        m_silent = true;
        setCurrentIndex(m_cells->index(0, 0));
        m_silent = false;
    }
}

void ProfGrid::setColumnWidths(const QString &widths)
{
    const QStringList parts = widths.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int c = 0; c < parts.size() && c < columnCount(); ++c)
        setColumnWidth(c, parts[c].trimmed().toInt());
    fitAllRows();
}

void ProfGrid::setDefaultRowHeight(int height)
{
    m_defaultRowHeight = height;
    verticalHeader()->setDefaultSectionSize(height);
    fitAllRows();
}

void ProfGrid::setTextMargin(int pixels)
{
    m_margin = pixels;
    fitAllRows();
}

void ProfGrid::setWrapText(bool wrap)
{
    m_wrap = wrap;
    fitAllRows();
}

void ProfGrid::setHorizontalLinesOnly(bool on)
{
    m_horizontalLinesOnly = on;
    setShowGrid(!on && showGrid());
    viewport()->update();
}

void ProfGrid::setFocusRect(bool on)
{
    m_focusRect = on;
    viewport()->update();
}

bool ProfGrid::isCell(int col, int row) const
{
    return col >= 0 && row >= 0 && col < columnCount() && row < rowCount();
}

QFont ProfGrid::drawnFont(int col, int row) const
{
    const Styles styles = m_cells->at(col, row).styles;
    return styles != styleOf(font()) ? styled(font(), styles) : font();
}

QString ProfGrid::cellText(int col, int row) const
{
    return isCell(col, row) ? m_cells->at(col, row).text : QString();
}

void ProfGrid::setCellText(int col, int row, const QString &text)
{
    if (!isCell(col, row))
        return;
    if (m_cells->setText(col, row, text))
        m_cells->changed(col, row);
    fitRowHeight(row);
}

void ProfGrid::setCellTexts(const QStringList &texts)
{
    const int columns = columnCount();
    const int cells = int(qMin(texts.size(), qsizetype(rowCount()) * columns));
    if (cells == 0)
        return;
    for (int k = 0; k < cells; ++k)
        m_cells->setText(k % columns, k / columns, texts[k]);
    const int lastRow = (cells - 1) / columns;
    Q_EMIT m_cells->dataChanged(m_cells->index(0, 0), m_cells->index(lastRow, columns - 1));
    for (int r = 0; r <= lastRow; ++r)
        fitRowHeight(r);
}

QColor ProfGrid::cellColor(int col, int row) const
{
    return isCell(col, row) ? m_cells->at(col, row).colour : QColor();
}

void ProfGrid::setCellColor(int col, int row, const QColor &color)
{
    if (!isCell(col, row))
        return;
    m_cells->edit(col, row).colour = color;
    m_cells->changed(col, row);
}

ProfGrid::Styles ProfGrid::cellStyle(int col, int row) const
{
    if (!isCell(col, row))
        return (col >= 0 && col < m_columns.size() ? m_columns[col].styles : Styles()) | styleOf(font());
    return m_cells->at(col, row).styles;
}

void ProfGrid::addCellStyle(int col, int row, Styles styles)
{
    if (!isCell(col, row))
        return;
    Cells::Cell &cell = m_cells->edit(col, row);
    if ((cell.styles | styles) != cell.styles) {
        cell.styles |= styles;
        cell.fittedWidth = -1;
        m_cells->changed(col, row);
    }
    fitRowHeight(row);
}

Qt::Alignment ProfGrid::cellAlignment(int col, int row) const
{
    if (!isCell(col, row))
        return col >= 0 && col < m_columns.size() ? m_columns[col].alignment : Qt::AlignLeft;
    return m_cells->at(col, row).alignment & Qt::AlignHorizontal_Mask;
}

void ProfGrid::setCellAlignment(int col, int row, Qt::Alignment horizontal)
{
    if (!isCell(col, row))
        return;
    m_cells->edit(col, row).alignment = horizontal;
    m_cells->changed(col, row);
}

QFont ProfGrid::cellFont(int col, int row) const
{
    return styled(font(), cellStyle(col, row));
}

void ProfGrid::setColumnAlignment(int col, Qt::Alignment horizontal)
{
    if (col < 0 || col >= columnCount())
        return;
    m_columns[col].alignment = horizontal;
    for (int r = 0; r < rowCount(); ++r)
        setCellAlignment(col, r, horizontal);
}

void ProfGrid::addColumnStyle(int col, Styles styles)
{
    if (col < 0 || col >= columnCount())
        return;
    m_columns[col].styles |= styles;
    for (int r = 0; r < rowCount(); ++r)
        addCellStyle(col, r, styles);
}

bool ProfGrid::selectCell(int col, int row)
{
    if (!isCell(col, row))
        return false;
    const QModelIndex index = m_cells->index(row, col);
    setCurrentIndex(index);
    scrollTo(index, QAbstractItemView::EnsureVisible);
    return true;
}

int ProfGrid::topRow() const
{
    return verticalScrollBar()->value();
}

void ProfGrid::setTopRow(int row)
{
    executeDelayedItemsLayout();
    updateGeometries();
    verticalScrollBar()->setValue(row);
}

void ProfGrid::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // Pass on what changed; each cell keeps the style it had otherwise.
        const Styles now = styleOf(font());
        const Styles added = now & ~m_fontStyles;
        const Styles removed = m_fontStyles & ~now;
        m_fontStyles = now;
        for (int r = 0; r < rowCount(); ++r)
            for (int c = 0; c < columnCount(); ++c) {
                Cells::Cell &cell = m_cells->edit(c, r);
                cell.styles = (cell.styles | added) & ~removed;
                cell.fittedWidth = -1;  // drawn in the new font, whatever its style
            }
        if (rowCount() > 0 && columnCount() > 0)
            Q_EMIT m_cells->dataChanged(m_cells->index(0, 0), m_cells->index(rowCount() - 1, columnCount() - 1));
        fitAllRows();
    }
    QTableView::changeEvent(event);
}

void ProfGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {  // only the left button selects
        event->accept();
        return;
    }
    const QModelIndex before = currentIndex();
    QTableView::mousePressEvent(event);
    const QModelIndex hit = indexAt(event->position().toPoint());
    if (hit.isValid() && hit == before && currentIndex() == before)
        Q_EMIT click();
}

void ProfGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        Q_EMIT doubleClick();
}

void ProfGrid::wheelEvent(QWheelEvent *event)
{
    m_wheelDelta += event->angleDelta().y();
    for (; m_wheelDelta >= 120; m_wheelDelta -= 120)
        selectCell(col(), row() - 1);
    for (; m_wheelDelta <= -120; m_wheelDelta += 120)
        if (row() < rowCount() - 1)
            selectCell(col(), row() + 1);
    event->ignore();
}

// The height `text` takes at `width`. A line that needs no font but the
// cell's own is as high as that font's lines, which is much quicker to find
// than laying the text out (the number grids hold hundreds of cells).
int ProfGrid::textHeight(const QFont &font, int width, int flags, const QString &text)
{
    const QFontMetrics metrics(font);
    if (!(flags & Qt::TextWordWrap) && isOneLineInFont(metrics, text))
        return metrics.height();
    return metrics.boundingRect(QRect(0, 0, width, 100000), flags, text).height();
}

// The height a cell's text needs at `width`, 0 for no text; remembered until
// the cell's text or font changes.
int ProfGrid::neededHeight(int col, int row, int width, int flags) const
{
    Cells::Cell &cell = m_cells->edit(col, row);
    if (cell.fittedWidth != width || cell.fittedFlags != flags) {
        cell.fittedHeight = cell.text.isEmpty() ? 0 : textHeight(drawnFont(col, row), width, flags, cell.text);
        cell.fittedWidth = width;
        cell.fittedFlags = flags;
    }
    return cell.fittedHeight;
}

void ProfGrid::fitRowHeight(int row)
{
    const int flags = m_wrap ? int(Qt::TextWordWrap) : 0;
    int height = m_defaultRowHeight;
    for (int c = 0; c < columnCount(); ++c) {
        const int needed = neededHeight(c, row, qMax(1, columnWidth(c) - 2 * m_margin), flags);
        if (needed > 0)
            height = qMax(height, needed + 2 * m_margin);
    }
    if (rowHeight(row) != height)
        setRowHeight(row, height);
}

void ProfGrid::fitAllRows()
{
    for (int r = 0; r < rowCount(); ++r)
        fitRowHeight(r);
}
