#include "profgrid.h"

#include "classicstyle.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <QStyledItemDelegate>

namespace {

constexpr int StyleRole = Qt::UserRole + 1;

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

// A cell that keeps the height its text needs at one width and wrapping,
// until its text or font changes: a row is fitted after every change of one
// of its cells, and measuring text is the dearest part of that.
class FittedItem final : public QTableWidgetItem
{
public:
    void setData(int role, const QVariant &value) override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::FontRole)
            forget();
        QTableWidgetItem::setData(role, value);
    }
    void forget() { fittedWidth = -1; }

    int fittedWidth = -1;
    int fittedFlags = 0;
    int fittedHeight = 0;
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

ProfGrid::ProfGrid(QWidget *parent) : QTableWidget(parent)
{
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
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        if (!m_silent && row >= 0 && col >= 0)
            Q_EMIT click();
    });
}

void ProfGrid::setRowCount(int rows)
{
    QTableWidget::setRowCount(rows);
    ensureCurrentCell();
}

void ProfGrid::setColumnCount(int columns)
{
    QTableWidget::setColumnCount(columns);
    m_columns.resize(columns);
    ensureCurrentCell();
}

// A grid with cells always has a current cell, (0, 0) to begin with; taking
// it is no selection by anybody and raises nothing.
void ProfGrid::ensureCurrentCell()
{
    if (rowCount() > 0 && columnCount() > 0 && !currentIndex().isValid()) {
        m_silent = true;
        setCurrentCell(0, 0);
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

QTableWidgetItem *ProfGrid::cell(int col, int row)
{
    QTableWidgetItem *it = item(row, col);
    if (!it) {
        it = new FittedItem;
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        const ColumnDefaults defaults = col < m_columns.size() ? m_columns[col] : ColumnDefaults{};
        it->setTextAlignment(defaults.alignment);
        it->setData(StyleRole, int(defaults.styles | styleOf(font())));
        applyFont(it);
        setItem(row, col, it);
    }
    return it;
}

// A cell in the style of the grid's font is drawn in that font itself; only
// a cell with a style of its own keeps a font (a grid holds hundreds of cells).
void ProfGrid::applyFont(QTableWidgetItem *item) const
{
    const Styles styles(item->data(StyleRole).toInt());
    if (styles != styleOf(font()))
        item->setFont(styled(font(), styles));
    else if (item->data(Qt::FontRole).isValid())
        item->setData(Qt::FontRole, QVariant());
}

QFont ProfGrid::drawnFont(const QTableWidgetItem *item) const
{
    const QVariant own = item->data(Qt::FontRole);
    return own.isValid() ? own.value<QFont>() : font();
}

QString ProfGrid::cellText(int col, int row) const
{
    const QTableWidgetItem *it = item(row, col);
    return it ? it->text() : QString();
}

void ProfGrid::setCellText(int col, int row, const QString &text)
{
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return;
    cell(col, row)->setText(text);
    fitRowHeight(row);
}

QColor ProfGrid::cellColor(int col, int row) const
{
    const QTableWidgetItem *it = item(row, col);
    return it && it->background().style() != Qt::NoBrush ? it->background().color() : QColor();
}

void ProfGrid::setCellColor(int col, int row, const QColor &color)
{
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return;
    cell(col, row)->setBackground(color.isValid() ? QBrush(color) : QBrush());
}

ProfGrid::Styles ProfGrid::cellStyle(int col, int row) const
{
    const QTableWidgetItem *it = item(row, col);
    if (!it)
        return (col < m_columns.size() ? m_columns[col].styles : Styles()) | styleOf(font());
    return Styles(it->data(StyleRole).toInt());
}

void ProfGrid::addCellStyle(int col, int row, Styles styles)
{
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return;
    QTableWidgetItem *it = cell(col, row);
    it->setData(StyleRole, int(Styles(it->data(StyleRole).toInt()) | styles));
    applyFont(it);
    fitRowHeight(row);
}

Qt::Alignment ProfGrid::cellAlignment(int col, int row) const
{
    const QTableWidgetItem *it = item(row, col);
    if (!it)
        return col < m_columns.size() ? m_columns[col].alignment : Qt::AlignLeft;
    return Qt::Alignment(it->textAlignment()) & Qt::AlignHorizontal_Mask;
}

void ProfGrid::setCellAlignment(int col, int row, Qt::Alignment horizontal)
{
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return;
    cell(col, row)->setTextAlignment(horizontal);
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
        cell(col, r)->setTextAlignment(horizontal);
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
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return false;
    setCurrentCell(row, col);
    scrollTo(model()->index(row, col), QAbstractItemView::EnsureVisible);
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
            for (int c = 0; c < columnCount(); ++c)
                if (QTableWidgetItem *it = item(r, c)) {
                    const Styles own = Styles(it->data(StyleRole).toInt());
                    it->setData(StyleRole, int((own | added) & ~removed));
                    applyFont(it);
                    if (auto *fitted = dynamic_cast<FittedItem *>(it))
                        fitted->forget();  // drawn in the new font, with or without a font of its own
                }
        fitAllRows();
    }
    QTableWidget::changeEvent(event);
}

void ProfGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {  // only the left button selects
        event->accept();
        return;
    }
    const QModelIndex before = currentIndex();
    QTableWidget::mousePressEvent(event);
    const QModelIndex hit = indexAt(event->position().toPoint());
    if (hit.isValid() && hit == before && currentIndex() == before)
        Q_EMIT click();
}

void ProfGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableWidget::mouseDoubleClickEvent(event);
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
int ProfGrid::neededHeight(QTableWidgetItem *item, int width, int flags) const
{
    auto *fitted = dynamic_cast<FittedItem *>(item);
    if (fitted && fitted->fittedWidth == width && fitted->fittedFlags == flags)
        return fitted->fittedHeight;
    const QString text = item->text();
    const int needed = text.isEmpty() ? 0 : textHeight(drawnFont(item), width, flags, text);
    if (fitted) {
        fitted->fittedWidth = width;
        fitted->fittedFlags = flags;
        fitted->fittedHeight = needed;
    }
    return needed;
}

void ProfGrid::fitRowHeight(int row)
{
    const int flags = m_wrap ? int(Qt::TextWordWrap) : 0;
    int height = m_defaultRowHeight;
    for (int c = 0; c < columnCount(); ++c) {
        if (QTableWidgetItem *it = item(row, c)) {
            const int needed = neededHeight(it, qMax(1, columnWidth(c) - 2 * m_margin), flags);
            if (needed > 0)
                height = qMax(height, needed + 2 * m_margin);
        }
    }
    if (rowHeight(row) != height)
        setRowHeight(row, height);
}

void ProfGrid::fitAllRows()
{
    for (int r = 0; r < rowCount(); ++r)
        fitRowHeight(r);
}
