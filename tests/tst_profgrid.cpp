// Our grid control: fonts and styles passed on to cells, rows that grow to
// their text, and the click notification of the current cell.

#include "widgets/profgrid.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestProfGrid : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProfGrid> grid;

    void clickCell(int col, int row)
    {
        grid->setCellText(col, row, grid->cellText(col, row));  // make sure the cell exists
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, col)).center());
    }

private Q_SLOTS:
    void init()
    {
        grid = std::make_unique<ProfGrid>();
        grid->setColumnCount(4);
        grid->setRowCount(5);
        grid->setColumnWidths(u"47,19,120,16"_s);
        grid->resize(220, 300);
        QFont font(u"DejaVu Sans"_s);
        font.setPointSize(10);
        grid->setFont(font);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    }

    void gridFontReachesCellsThatKeepTheirStyle()
    {
        grid->setCellText(2, 0, u"otázka"_s);
        grid->addCellStyle(2, 0, ProfGrid::Bold);
        grid->setCellText(2, 1, u"odpověď"_s);
        QFont bigger = grid->font();
        bigger.setPointSize(14);
        grid->setFont(bigger);
        QCOMPARE(grid->cellFont(2, 0).pointSize(), 14);
        QVERIFY(grid->cellFont(2, 0).bold());
        QCOMPARE(grid->cellFont(2, 1).pointSize(), 14);
        QVERIFY(!grid->cellFont(2, 1).bold());
        bigger.setItalic(true);  // a style of the grid font reaches every cell
        grid->setFont(bigger);
        QVERIFY(grid->cellFont(2, 0).bold() && grid->cellFont(2, 0).italic());
        QVERIFY(grid->cellFont(2, 1).italic());
    }

    void columnSettingsReachPresentAndLaterCells()
    {
        grid->setCellText(1, 1, u"X"_s);
        grid->addColumnStyle(1, ProfGrid::Bold);
        grid->setColumnAlignment(0, Qt::AlignHCenter);
        QVERIFY(grid->cellStyle(1, 1).testFlag(ProfGrid::Bold));
        grid->setCellText(1, 3, u"X"_s);
        QVERIFY(grid->cellFont(1, 3).bold());
        grid->setCellText(0, 4, u"D"_s);
        QCOMPARE(grid->cellAlignment(0, 4), Qt::AlignHCenter);
        grid->setCellAlignment(0, 4, Qt::AlignLeft);
        QCOMPARE(grid->cellAlignment(0, 4), Qt::AlignLeft);
    }

    void rowsGrowToWrappedTextButNeverBelowTwenty()
    {
        grid->setWrapText(true);
        grid->setCellText(2, 0, u"krátce"_s);
        QCOMPARE(grid->rowHeight(0), 20);
        grid->setCellText(2, 0, u"dlouhý text otázky, který se do jednoho řádku sloupce v žádném případě nevejde"_s);
        const int tall = grid->rowHeight(0);
        QVERIFY2(tall >= 3 * QFontMetrics(grid->font()).height(), qPrintable(QString::number(tall)));
        grid->setColumnWidths(u"47,19,400,16"_s);
        QVERIFY(grid->rowHeight(0) < tall);
        grid->setCellText(2, 0, QString());
        QCOMPARE(grid->rowHeight(0), 20);
        QCOMPARE(grid->rowHeight(3), 20);
    }

    // Fitting remembers what each cell needs; a new font or wrapping must
    // fit the row again.
    void rowsRefitWhenTheFontOrTheWrappingChanges()
    {
        grid->setWrapText(true);
        grid->setCellText(2, 0, u"dlouhý text otázky, který se do jednoho řádku sloupce nevejde"_s);
        const QFont normal = grid->font();
        const int wrapped = grid->rowHeight(0);
        QFont bigger = normal;
        bigger.setPointSize(14);
        grid->setFont(bigger);
        QVERIFY(grid->rowHeight(0) > wrapped);
        grid->setFont(normal);
        QCOMPARE(grid->rowHeight(0), wrapped);
        grid->setWrapText(false);
        QVERIFY(grid->rowHeight(0) < wrapped);
    }

    // An unwrapped row is as high as its text laid out, however that height
    // is found; a large font makes the text higher than the default row.
    void unwrappedRowsFitTheirTextLaidOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::newRow("number") << u"757"_s << false;
        QTest::newRow("bold number") << u"42"_s << true;
        QTest::newRow("diacritics") << u"Žluťoučký kůň úpěl ďábelské ódy"_s << false;
        QTest::newRow("two lines") << u"první\ndruhý"_s << false;
        QTest::newRow("fallback font") << u"závorka \u23E0"_s << false;  // only in DejaVu Math TeX Gyre
        QTest::newRow("surrogates") << u"auto \U0001F697"_s << false;
        QTest::newRow("empty") << QString() << false;
    }

    void unwrappedRowsFitTheirTextLaidOut()
    {
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFont big = grid->font();
        big.setPointSize(40);
        grid->setFont(big);
        grid->setCellText(2, 1, text);
        if (bold)
            grid->addCellStyle(2, 1, ProfGrid::Bold);
        const QFont font = grid->cellFont(2, 1);
        const int laidOut = text.isEmpty() ? 0 : QFontMetrics(font).boundingRect(QRect(0, 0, 116, 100000), 0, text).height();
        QCOMPARE(grid->rowHeight(1), qMax(20, laidOut + 4));
    }

    // Writing many texts at once leaves the grid as writing them one by one
    // would: texts row by row, fitted rows, the view told. Cells past the
    // texts keep theirs; texts past the last cell are left out.
    void textsWrittenAtOnceMatchTextsWrittenOneByOne_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("fewer texts than cells") << 19;
        QTest::newRow("more texts than cells") << 22;
    }

    void textsWrittenAtOnceMatchTextsWrittenOneByOne()
    {
        QFETCH(int, count);
        ProfGrid oneByOne;
        for (ProfGrid *g : {grid.get(), &oneByOne}) {
            g->setColumnCount(4);
            g->setRowCount(5);
            g->setColumnWidths(u"47,19,120,16"_s);
            g->setFont(grid->font());
            g->setWrapText(true);
            g->setCellText(3, 4, u"stays"_s);
        }
        QStringList texts;
        for (int k = 0; k < count; ++k)
            texts << QString::number(k + 1);
        texts[6] = u"dlouhý text otázky, který se do jednoho řádku sloupce v žádném případě nevejde"_s;
        for (int k = 0; k < qMin(count, 20); ++k)
            oneByOne.setCellText(k % 4, k / 4, texts[k]);
        const QSignalSpy told(grid->model(), &QAbstractItemModel::dataChanged);
        grid->setCellTexts(texts);
        QVERIFY(!told.isEmpty());
        for (int r = 0; r < 5; ++r) {
            QCOMPARE(grid->rowHeight(r), oneByOne.rowHeight(r));
            for (int c = 0; c < 4; ++c) {
                QCOMPARE(grid->cellText(c, r), oneByOne.cellText(c, r));
                QCOMPARE(grid->model()->index(r, c).data().toString(), oneByOne.cellText(c, r));
            }
        }
        QVERIFY(grid->rowHeight(1) > 20);
        QCOMPARE(grid->cellText(3, 4), count < 20 ? u"stays"_s : u"20"_s);
    }

    void cellsArePartedBySilverLines()
    {
        const QImage shot = grid->grab().toImage();
        const int x = grid->columnViewportPosition(0) + grid->columnWidth(0) - 1;
        QCOMPARE(shot.pixelColor(x, 30), QColor(0xc0, 0xc0, 0xc0));
    }

    void selectingACellRaisesClick()
    {
        QSignalSpy clicks(grid.get(), &ProfGrid::click);
        QCOMPARE(grid->col(), 0);  // a new grid starts at (0, 0) without a notification
        QCOMPARE(grid->row(), 0);
        QVERIFY(grid->selectCell(2, 3));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(grid->col(), 2);
        QCOMPARE(grid->row(), 3);
        QVERIFY(grid->selectCell(2, 3));  // no change, no notification
        QCOMPARE(clicks.count(), 1);
        QVERIFY(!grid->selectCell(2, -1));
        QVERIFY(!grid->selectCell(-1, 0));
        QVERIFY(!grid->selectCell(0, 5));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(grid->row(), 3);
    }

    void mouseAndKeysRaiseClickEvenOnTheCurrentCell()
    {
        QSignalSpy clicks(grid.get(), &ProfGrid::click);
        clickCell(2, 1);
        QCOMPARE(clicks.count(), 1);
        clickCell(2, 1);
        QCOMPARE(clicks.count(), 2);
        grid->setFocus();
        QTest::keyClick(grid.get(), Qt::Key_Down);
        QCOMPARE(clicks.count(), 3);
        QCOMPARE(grid->row(), 2);
        QSignalSpy doubles(grid.get(), &ProfGrid::doubleClick);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 2)).center());
        QCOMPARE(doubles.count(), 1);
    }

    void cellsCannotBeEdited()
    {
        grid->setCellText(2, 2, u"pevný text"_s);
        grid->setCellText(2, 4, u"abc"_s);  // where a keyboard search would jump
        grid->setCellText(2, 0, u"57"_s);
        grid->selectCell(2, 2);
        grid->setFocus();
        QSignalSpy clicks(grid.get(), &ProfGrid::click);
        QTest::keyClicks(grid.get(), u"abc5"_s);
        QTest::keyClick(grid.get(), Qt::Key_F2);
        QTest::keyClick(grid.get(), Qt::Key_Return);
        QCOMPARE(grid->cellText(2, 2), u"pevný text"_s);
        QCOMPARE(QPoint(grid->col(), grid->row()), QPoint(2, 2));
        QCOMPARE(clicks.count(), 0);
    }

    void topRowCanBeSet()
    {
        grid->setRowCount(40);
        grid->setTopRow(10);
        QCOMPARE(grid->topRow(), 10);
        QSignalSpy clicks(grid.get(), &ProfGrid::click);
        grid->selectCell(0, 2);  // selecting scrolls the cell back into view
        QVERIFY(grid->topRow() <= 2);
    }

    void cellColoursAndTheNormalColour()
    {
        QVERIFY(!grid->cellColor(0, 0).isValid());
        grid->setCellColor(0, 0, QColor(0, 128, 0));
        QCOMPARE(grid->cellColor(0, 0), QColor(0, 128, 0));
        grid->setCellColor(0, 0, QColor());
        QVERIFY(!grid->cellColor(0, 0).isValid());
    }
};

QTEST_MAIN(TestProfGrid)
#include "tst_profgrid.moc"
