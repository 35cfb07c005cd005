/*
 * Checks the tables window as the Qt front end shows it. The string grid appears as one QTableView
 * over a model, and the page control's eleven tabs sit in one row below the pages. Resizing and
 * scroll bars move the model, while keys and mouse change the model's selection with the view's
 * current cell kept in step. The fixture connects the window's pressure to a fixed 101.325,
 * diverts message boxes into boxes, shows the window, and its list() fills a sheet's limits and
 * presses the count button. Press_Into_A_Box loses a release under a modal box;
 * Big_Table_On_Screen lists a 111 by 101 table for scrolling and key tests.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <string_view>

#include "app/math_error_boxes.h"
#include "tables/tables.h"
#include "tests/qt/box_under_press.h"
#include "tests/tables/sheet_controls.h"
#include "ui/qt/colors.h"
#include "ui/qt/fonts.h"
#include "ui/qt/qt_front_end.h"
#include "ui/qt/text.h"

using app::Math_Error_Boxes;
using tables::Table_Kind;
using tables::Table_Sheet;
using tables::Table_thi1;
using tables::Table_twb;
using tables::Table_vpd1;
using tables::Tpsytable;

namespace {

// The tables window shown through the Qt front end; its pictures are saved beside the test
// program for a look.
class Tables_On_Screen : public ::testing::Test {
protected:
    // The front end is attached before anything is shown. The pressure source accepts any value
    // and always applies 101.325, and Get_Patm reads it in. Boxes are diverted before show so that
    // any message during a test lands in boxes.
    Tables_On_Screen() {
        application.set_front_end(front_end);
        window.Connect_Patm({.text = [] { return std::string("101.325"); },
                             .acceptable = [](float) { return true; },
                             .applied = [] { return 101.325f; }});
        window.Get_Patm();
        front_end.divert_messages([this](const ui::Message_Box& box) { boxes.push_back(box.text); });
        front_end.show(window);
    }

    QWidget& shown() const { return *front_end.window_of(window); }
    QTableView& grid_view() const { return *shown().findChild<QTableView*>("StringGrid_table"); }
    void save(const QString& file) { EXPECT_TRUE(shown().grab().save(QString(TEST_ARTEFACT_DIR "/") + file)); }
    // The limits are, in order: Tdb low, Tdb high, row low and row high, and row_step sets the
    // sheet's row step bar. With the default step of 5, rows 50 to 100 give the 11 rows the first
    // test expects.
    void list(Table_Kind kind, const std::vector<std::string>& limits, int row_step = 5) {
        const Table_Sheet sheet = sheet_controls(window, kind);
        window.get<ui::Page_Control>("psytable").set_active_page(sheet.sheet);
        sheet.row_step->set_position(row_step);
        sheet.tdb_low->set_text(limits[0]);
        sheet.tdb_high->set_text(limits[1]);
        sheet.row_low->set_text(limits[2]);
        sheet.row_high->set_text(limits[3]);
        window.get<ui::Button>("Btn_count").click();
    }

    // Declaration order matters: math_error_boxes and front_end are built from application, and
    // window is created through it, so application must come first.
    ui::Application application{"Hygrodex"};
    Math_Error_Boxes math_error_boxes{application};
    ui::qt::Qt_Front_End front_end{application};
    Tpsytable& window = application.create_form<Tpsytable>();
    std::vector<std::string> boxes;
};

// The headers hold the Tdb and row values, cell (0, 10) reads "21.84", and no cell is editable.
// Listing a 999 by 999 vpd1 table still leaves fewer than 40 child widgets in the view, because
// the cells are drawn by the view rather than being widgets. Scrolling to both ends raises no box.
TEST_F(Tables_On_Screen, TheGridShowsTheModelsCellsWithFixedHeadersAndNoWidgetPerCell) {
    list(Table_twb, {"20", "40", "50", "100"});
    QTableView& view = grid_view();
    ASSERT_NE(view.model(), nullptr);
    EXPECT_EQ(view.model()->columnCount(), 21);
    EXPECT_EQ(view.model()->rowCount(), 11);
    EXPECT_EQ(view.model()->headerData(0, Qt::Horizontal).toString(), "20");
    EXPECT_EQ(view.model()->headerData(10, Qt::Vertical).toString(), "100");
    EXPECT_EQ(view.model()->index(0, 10).data().toString(), "21.84");
    EXPECT_FALSE(view.model()->flags(view.model()->index(0, 0)).testFlag(Qt::ItemIsEditable));
    EXPECT_EQ(view.horizontalHeader()->defaultSectionSize(), 41) << "40 pixels and the grid line";
    EXPECT_EQ(view.verticalHeader()->defaultSectionSize(), 16);
    save("hygrodex_tables_twb.png");

    list(Table_vpd1, {"-40", "958", "0", "4990"});
    EXPECT_EQ(view.model()->columnCount(), 999);
    EXPECT_EQ(view.model()->rowCount(), 999);
    EXPECT_LT(view.findChildren<QWidget*>().size(), 40);
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    save("hygrodex_tables_scrolled_to_the_end.png");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Tables_On_Screen, TheTabsSitBelowThePages) {
    const QTabBar& tabs = *shown().findChild<QWidget*>("psytable")->findChild<QTabBar*>();
    const QWidget& page = *shown().findChild<QWidget*>("Sheet_vpd1");
    EXPECT_EQ(tabs.shape(), QTabBar::RoundedSouth);
    // The tab bar's top is at or below the page's bottom, so the tabs lie under the page.
    EXPECT_GE(tabs.geometry().top(), page.geometry().bottom());
    EXPECT_EQ(tabs.count(), 11);
}

// The page control holds one row of tabs: all eleven fit in its 385 pixels, without scroll
// arrows. The window with its tabs focused is saved for a look at the focus cue.
TEST_F(Tables_On_Screen, TheElevenTabsFitInOneRow) {
    // Every tab's rectangle lies inside the 385-pixel bar, and each scroll arrow the bar holds is
    // hidden. The window is made active first, because hasFocus is true only in the active window.
    QTabBar& tabs = *shown().findChild<QWidget*>("psytable")->findChild<QTabBar*>();
    ASSERT_EQ(tabs.count(), 11);
    EXPECT_EQ(tabs.width(), 385);
    for (int index = 0; index < tabs.count(); ++index)
        EXPECT_TRUE(tabs.rect().contains(tabs.tabRect(index))) << tabs.tabText(index).toStdString();
    for (const QToolButton* arrow : tabs.findChildren<QToolButton*>()) EXPECT_FALSE(arrow->isVisible());
    QApplication::setActiveWindow(&shown());
    window.focus_control(&window.get<ui::Page_Control>("psytable"));
    EXPECT_TRUE(tabs.hasFocus());
    save("hygrodex_tables_focused_tabs.png");
}

// Tabs moved to the bottom take a new style sheet; they keep the page control's font all the same.
TEST_F(Tables_On_Screen, TheTabsSpeakInTheFontOfTheirPageControl) {
    const QTabBar& tabs = *shown().findChild<QWidget*>("psytable")->findChild<QTabBar*>();
    // QFontInfo compares the fonts as resolved, not as requested, by family and pixel size.
    const QFontInfo used(tabs.font());
    const QFontInfo wanted(ui::qt::to_qfont(window.get<ui::Page_Control>("psytable").font()));
    EXPECT_EQ(used.family(), wanted.family());
    EXPECT_EQ(used.pixelSize(), wanted.pixelSize());
}

TEST_F(Tables_On_Screen, ResizingTheWindowResizesTheTableAndTheGrid) {
    // processEvents delivers the resize, so the model's client width and the grid's bounds are
    // updated before they are read.
    shown().resize(804, 593);
    QApplication::processEvents();
    EXPECT_EQ(window.client_width(), 804);
    EXPECT_EQ(window.get<ui::String_Grid>("StringGrid_table").bounds().width, 783);
    EXPECT_EQ(grid_view().width(), 783);
    EXPECT_EQ(grid_view().height(), 446);
    list(Table_thi1, {"-10", "40", "0", "100"});
    save("hygrodex_tables_enlarged.png");
}

// The view's indexes count from 0, and the model's cells count from 1 with the header as column
// and row 0. Dragging from view (1, 1) to (3, 2) gives the model range {2, 2, 3, 4}, which is
// left, top, right and bottom, and 3 rows by 2 columns make the 6 selected indexes.
TEST_F(Tables_On_Screen, AMouseDragSelectsARangeOfCellsInTheModel) {
    list(Table_twb, {"20", "40", "50", "100"});
    QTableView& view = grid_view();
    const QPoint from = view.visualRect(view.model()->index(1, 1)).center();
    const QPoint to = view.visualRect(view.model()->index(3, 2)).center();
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, view.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &move);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(window.get<ui::String_Grid>("StringGrid_table").selection(), (ui::Cell_Range{2, 2, 3, 4}));
    EXPECT_EQ(window.focused(), &window.get<ui::String_Grid>("StringGrid_table"));
    EXPECT_EQ(view.selectionModel()->selectedIndexes().size(), 6);
}

// The view draws its focus cue on its current cell: that must be the model's current cell, also
// after the arrows moved it and the focus left the grid and came back.
TEST_F(Tables_On_Screen, TheGridsFocusCueIsOnTheModelsCurrentCell) {
    // The click on view (1, 1) makes model cell (2, 2) current, and Right and Down take it to (3,
    // 3). Tab leaves the grid and Backtab returns, and the view's current index must then still be
    // the model's cell less one on each axis.
    list(Table_twb, {"20", "40", "50", "100"});
    QApplication::setActiveWindow(&shown());
    QTableView& view = grid_view();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.model()->index(1, 1)).center());
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_Tab);
    ASSERT_NE(window.focused(), &window.get<ui::String_Grid>("StringGrid_table"));
    QTest::keyClick(&shown(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(window.focused(), &window.get<ui::String_Grid>("StringGrid_table"));
    const ui::String_Grid& grid = window.get<ui::String_Grid>("StringGrid_table");
    ASSERT_EQ(grid.selection(), (ui::Cell_Range{3, 3, 3, 3}));
    EXPECT_EQ(view.currentIndex(), view.model()->index(grid.current_row() - 1, grid.current_col() - 1));
    save("hygrodex_tables_focused_grid.png");
}

// Below a table shorter than the grid, the fixed column's silver ends with the last row.
TEST_F(Tables_On_Screen, TheFixedColumnEndsWithTheLastRow) {
    list(Table_twb, {"20", "40", "50", "100"});
    QTableView& view = grid_view();
    const QHeaderView& rows = *view.verticalHeader();
    // This is 4 pixels below the last row, using row 0's height for the last row's size. The
    // assertion keeps that point inside the header.
    const int below_last_row = rows.sectionViewportPosition(rows.count() - 1) + rows.sectionSize(0) + 4;
    ASSERT_LT(below_last_row, rows.height());
    const QImage picture = view.grab().toImage();
    // The header's top centre is mapped into view coordinates, because the grabbed picture is of
    // the whole view.
    const QPoint header_at = rows.mapTo(&view, QPoint(rows.width() / 2, 0));
    const QColor grid_color = ui::qt::to_qcolor(window.get<ui::String_Grid>("StringGrid_table").color());
    // Below the last row the header shows the grid's colour, and within the first row it shows the
    // fixed colour.
    EXPECT_EQ(picture.pixelColor(header_at.x(), header_at.y() + below_last_row), grid_color);
    EXPECT_EQ(picture.pixelColor(header_at.x(), header_at.y() + rows.sectionSize(0) / 2),
              ui::qt::to_qcolor(window.get<ui::String_Grid>("StringGrid_table").fixed_color()));
}

// A press that takes the focus from a lower Tdb of 99 opens the "too high" box; the press goes on
// once the box is closed, but Qt dropped its release while the box showed. A drag with the right
// button must then move nothing: the press holds the control no more.
class Press_Into_A_Box : public Tables_On_Screen {
protected:
    // Lists a table, focuses the lower Tdb and sets 99 there. The next press elsewhere takes the
    // focus and so runs its check, which opens the "too high" box.
    Press_Into_A_Box() {
        list(Table_twb, {"20", "40", "50", "100"});
        ui::Edit& tdb_low = *sheet_controls(window, Table_twb).tdb_low;
        tdb_low.set_focus();
        tdb_low.set_text("99");
    }

    QPoint in_window(const QWidget& widget, QPoint at) const { return widget.mapTo(&shown(), at); }

    // Diverting to nullptr makes the box a real modal box, which release_while_box_shows can find
    // and close. Diverting back afterwards sends any later box to boxes, which the tests expect to
    // stay empty.
    void press_into_the_box(const QWidget& widget, QPoint at) {
        front_end.divert_messages(nullptr);
        const QPoint point = in_window(widget, at);
        const QString text = release_while_box_shows(
            shown(), point, [&] { QTest::mousePress(shown().windowHandle(), Qt::LeftButton, {}, point); });
        front_end.divert_messages([this](const ui::Message_Box& box) { boxes.push_back(box.text); });
        EXPECT_EQ(text, "Tdb is too high. Please reinput!!");
    }

    // Press, move and release all use the right button and go through the window handle, as a real
    // drag would.
    void drag_with_the_right_button(const QWidget& widget, QPoint from, QPoint to) {
        QWindow& handle = *shown().windowHandle();
        QTest::mousePress(&handle, Qt::RightButton, {}, in_window(widget, from));
        QTest::mouseMove(&handle, in_window(widget, to));
        QTest::mouseRelease(&handle, Qt::RightButton, {}, in_window(widget, to));
    }
};

// The press reached the bar once the box closed, since its position is past 1. The right-button
// drag across the whole bar must leave that position.
TEST_F(Press_Into_A_Box, ATrackBarPressedIntoABoxIsNotDraggedByTheRightButtonAfterIt) {
    const ui::Track_Bar& bar = *sheet_controls(window, Table_twb).col_step;
    const QSlider& shown_bar = *shown().findChild<QSlider*>("Bar_twb1step");
    const int middle = shown_bar.height() / 2;
    press_into_the_box(shown_bar, {shown_bar.width() / 2, middle});
    const int pressed = bar.position();
    ASSERT_GT(pressed, 1);
    drag_with_the_right_button(shown_bar, {1, middle}, {shown_bar.width() - 1, middle});
    EXPECT_EQ(bar.position(), pressed);
    EXPECT_TRUE(boxes.empty());
}

// The press on view cell (1, 1) selects model cell (2, 2). The right-button drag to (3, 4) must
// keep that single cell.
TEST_F(Press_Into_A_Box, AGridPressedIntoABoxSelectsNoBlockWithTheRightButtonAfterIt) {
    QTableView& view = grid_view();
    const auto cell_at = [&view](int row, int col) { return view.visualRect(view.model()->index(row, col)).center(); };
    press_into_the_box(*view.viewport(), cell_at(1, 1));
    const ui::Cell_Range pressed{2, 2, 2, 2};
    ASSERT_EQ(window.get<ui::String_Grid>("StringGrid_table").selection(), pressed);
    drag_with_the_right_button(*view.viewport(), cell_at(1, 1), cell_at(3, 4));
    EXPECT_EQ(window.get<ui::String_Grid>("StringGrid_table").selection(), pressed);
    EXPECT_TRUE(boxes.empty());
}

// VPD over Tdb -40 to 70 by 1 and RH 0 to 100 by 1: 111 x 101 cells besides the headers.
class Big_Table_On_Screen : public Tables_On_Screen {
protected:
    // A row step of 1 gives 111 Tdb columns and 101 rows, and the model adds one fixed column and
    // row, making 112 by 102.
    Big_Table_On_Screen() { list(Table_vpd1, {"-40", "70", "0", "100"}, 1); }

    ui::String_Grid& grid() const { return window.get<ui::String_Grid>("StringGrid_table"); }
    QScrollBar& across() const { return *grid_view().horizontalScrollBar(); }
    QScrollBar& down() const { return *grid_view().verticalScrollBar(); }
    // Where the first column and row the model names stand in the view: right after the
    // headers, at 0, when they are whole.
    QPoint first_cell_at() const {
        const QTableView& view = grid_view();
        return {view.columnViewportPosition(grid().left_col() - 1), view.rowViewportPosition(grid().top_row() - 1)};
    }
    // The right and bottom edges of the current cell inside the view's area.
    bool current_cell_whole() const {
        const QTableView& view = grid_view();
        const QRect cell = view.visualRect(view.model()->index(grid().current_row() - 1, grid().current_col() - 1));
        return view.viewport()->rect().contains(cell);
    }
};

TEST_F(Big_Table_On_Screen, TheModelCountsTheWholeCellsTheViewShows) {
    ASSERT_EQ(grid().col_count(), 112);
    ASSERT_EQ(grid().row_count(), 102);
    const QTableView& view = grid_view();
    // Only whole cells count, by integer division of the viewport by 41 and 16 pixels. The bar's
    // maximum leaves out the visible cells and the fixed column, so if 18 columns fit, the maximum
    // is 112 − 18 − 1 = 93.
    EXPECT_EQ(view.viewport()->width() / 41, grid().visible_col_count());
    EXPECT_EQ(view.viewport()->height() / 16, grid().visible_row_count());
    EXPECT_TRUE(across().isVisible());
    EXPECT_TRUE(down().isVisible());
    EXPECT_EQ(across().maximum(), 112 - grid().visible_col_count() - 1);
    EXPECT_EQ(down().maximum(), 102 - grid().visible_row_count() - 1);
}

TEST_F(Big_Table_On_Screen, ScrollBarsScrollTheModelAndTheFirstCellsStartRightAfterTheHeaders) {
    const struct {
        const char* where;
        int col_bar, row_bar;
    } cases[] = {{"middle", 55, 50}, {"end", 1000, 1000}, {"one before the end", 98, 87}, {"start", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        across().setValue(c.col_bar);
        down().setValue(c.row_bar);
        // The bars stay where they were moved, and the model's first cells are the ones they name.
        const int col_bar = std::min(c.col_bar, across().maximum());
        const int row_bar = std::min(c.row_bar, down().maximum());
        EXPECT_EQ(across().value(), col_bar);
        EXPECT_EQ(down().value(), row_bar);
        // The model's first scrollable column is 1, so the bar's value plus one names the left
        // column and the top row.
        EXPECT_EQ(grid().left_col(), col_bar + 1);
        EXPECT_EQ(grid().top_row(), row_bar + 1);
        EXPECT_EQ(first_cell_at(), QPoint(0, 0));
        EXPECT_EQ(grid_view().horizontalHeader()->sectionViewportPosition(across().value()), 0);
        EXPECT_EQ(grid_view().verticalHeader()->sectionViewportPosition(down().value()), 0);
        if (std::string_view(c.where) == "middle") save("hygrodex_tables_scrolled_to_the_middle.png");
    }
    // Scrolling moves only the view, so the current cell stays the first one.
    EXPECT_EQ(grid().selection(), (ui::Cell_Range{1, 1, 1, 1})) << "scrolling leaves the current cell";
}

// Ctrl+End goes to the last cell, 111 by 101. PageUp moves 13 rows up, to 88. Home and End go to
// the first and the last column, Ctrl+Home to the first cell, and PageDown moves 13 rows down, to
// 14. After each key, the current cell must be whole and the first cells must sit right after the
// headers.
TEST_F(Big_Table_On_Screen, KeysMoveTheCurrentCellAndTheViewKeepsItWhole) {
    window.get<ui::String_Grid>("StringGrid_table").set_focus();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int col, row;
    } steps[] = {
        {Qt::Key_End, Qt::ControlModifier, 111, 101}, {Qt::Key_PageUp, Qt::NoModifier, 111, 101 - 13},
        {Qt::Key_Home, Qt::NoModifier, 1, 88},        {Qt::Key_End, Qt::NoModifier, 111, 88},
        {Qt::Key_Home, Qt::ControlModifier, 1, 1},    {Qt::Key_PageDown, Qt::NoModifier, 1, 14},
    };
    for (const auto& step : steps) {
        QTest::keyClick(&grid_view(), step.key, step.modifiers);
        SCOPED_TRACE(std::to_string(step.col) + ", " + std::to_string(step.row));
        EXPECT_EQ(grid().selection(), (ui::Cell_Range{step.col, step.row, step.col, step.row}));
        EXPECT_TRUE(current_cell_whole());
        EXPECT_EQ(first_cell_at(), QPoint(0, 0));
    }
}

// Listing another table after scrolling to the ends resets both bars to 0 and the current cell to
// the first cell, shown whole.
TEST_F(Big_Table_On_Screen, AListedTableOpensAtItsFirstCellAfterAScrolledOne) {
    across().setValue(across().maximum());
    down().setValue(down().maximum());
    list(Table_twb, {"20", "60", "0", "100"});
    EXPECT_EQ(across().value(), 0);
    EXPECT_EQ(down().value(), 0);
    EXPECT_EQ(grid().selection(), (ui::Cell_Range{1, 1, 1, 1}));
    EXPECT_TRUE(current_cell_whole());
}

}  // namespace
