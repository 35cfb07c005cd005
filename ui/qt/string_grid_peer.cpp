/*
 * Shows a ui::String_Grid through a QTableView fed by Grid_Cells, which maps the view's rows and
 * columns to grid cells by adding the fixed rows and columns. show_state reloads the cells when
 * the grid's revision changes, then applies colours, sizes, scroll-bar policy, selection and
 * scroll position. The user's presses, drags and scroll-bar moves never change the view's state
 * directly: they are turned back into grid coordinates and passed to forward as ui::user calls.
 * moving_scroll_bars_ keeps the peer's own scroll-bar changes from being passed back as the user's
 * scrolling.
 */
#include "ui/qt/string_grid_peer.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

#include "ui/qt/colors.h"
#include "ui/qt/text.h"
#include "ui/user_input.h"

namespace ui::qt {

Grid_Cells::Grid_Cells(const ui::String_Grid& grid, QObject& parent) : QAbstractTableModel(&parent), grid_(grid) {
    // Reading the grid at once gives the view its first row and column counts.
    reload();
}

// The table is flat: no cell has children.
int Grid_Cells::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int Grid_Cells::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

// Takes grid coordinates, fixed cells included, unlike the view's indexes.
QVariant Grid_Cells::text(int col, int row) const {
    // Until the view has read the grid again it may ask for cells the grid no longer has.
    if (col >= grid_.col_count() || row >= grid_.row_count()) return {};
    return to_qstring(grid_.cell(col, row));
}

QVariant Grid_Cells::data(const QModelIndex& index, int role) const {
    // The alignment is given for every index, before the role and validity checks.
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    // With one fixed column and one fixed row, view row 0, column 2 reads grid column 3, row 1.
    return text(index.column() + grid_.fixed_cols(), index.row() + grid_.fixed_rows());
}

QVariant Grid_Cells::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // The horizontal header reads grid row 0 and the vertical header grid column 0; with one fixed
    // column, section 0 reads column 1 of row 0.
    if (orientation == Qt::Horizontal) return text(section + grid_.fixed_cols(), 0);
    return text(0, section + grid_.fixed_rows());
}

Qt::ItemFlags Grid_Cells::flags(const QModelIndex&) const { return Qt::ItemIsEnabled | Qt::ItemIsSelectable; }

void Grid_Cells::reload() {
    // The new counts are set between the reset's begin and end, so views ask for them only after
    // the reset.
    beginResetModel();
    rows_ = grid_.row_count() - grid_.fixed_rows();
    cols_ = grid_.col_count() - grid_.fixed_cols();
    endResetModel();
}

String_Grid_Peer::String_Grid_Peer(ui::String_Grid& grid, QWidget& parent, Peer_Host& host)
    : QTableView(&parent), Peer(grid, *this, host), grid_(grid), cells_(grid, *this) {
    setModel(&cells_);
    // Editing, header clicks and the view's own scrolling are turned off, so changes come only
    // through the model.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    // The model scrolls: the view must not scroll to its current cell by itself.
    setAutoScroll(false);
    // Per-item scrolling makes each bar's value a count of whole sections, which show_scroll and
    // scroll_bar_moved rely on.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setFocusPolicy(Qt::NoFocus);
        // A minimum of 1 lets the default sizes set in show_sizes be as small as the model asks.
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Every value change, the peer's own included, goes through scroll_bar_moved, which drops
    // those made under moving_scroll_bars_.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { scroll_bar_moved(); });
}

void String_Grid_Peer::show_sizes() {
    // A cell's pitch is its width or height and the grid line after it.
    const int col_pitch = grid_.default_col_width() + 1;
    // A default column width of 64 gives a pitch of 65.
    const int row_pitch = grid_.default_row_height() + 1;
    horizontalHeader()->setDefaultSectionSize(col_pitch);
    verticalHeader()->setDefaultSectionSize(row_pitch);
    // The column header is one row tall and the row header one column wide, so each shows a single
    // fixed cell.
    horizontalHeader()->setFixedHeight(row_pitch);
    verticalHeader()->setFixedWidth(col_pitch);
    // %1 is the fixed colour for the header sections, %2 the grid's colour for the header area
    // past them.
    const QString fixed = to_qcolor(grid_.fixed_color()).name();
    // Past the last row and column the headers show the grid's own colour, as the cells' area does.
    const QString style = QStringLiteral(
                              "QTableView { gridline-color: #a0a0a0; }"
                              "QHeaderView { background-color: %2; }"
                              "QHeaderView::section, QTableCornerButton::section {"
                              " background-color: %1; color: black; padding: 0px 0px 0px 2px;"
                              " border: none; border-right: 1px solid #808080; border-bottom: 1px solid #808080; }")
                              .arg(fixed, to_qcolor(grid_.color()).name());
    // Comparing first avoids setting the same style sheet on every show_state.
    if (styleSheet() != style) setStyleSheet(style);
}

void String_Grid_Peer::show_selection() {
    const ui::Cell_Range& range = grid_.selection();
    const int fixed_col = grid_.fixed_cols();
    const int fixed_row = grid_.fixed_rows();
    // The model's index takes the row first; a range reaching into the fixed cells gives negative
    // numbers and so an invalid index.
    const QModelIndex top_left = cells_.index(range.top - fixed_row, range.left - fixed_col);
    const QModelIndex bottom_right = cells_.index(range.bottom - fixed_row, range.right - fixed_col);
    selectionModel()->select(QItemSelection(top_left, bottom_right), QItemSelectionModel::ClearAndSelect);
    // The view draws its focus cue on its current cell.
    const QModelIndex current = cells_.index(grid_.current_row() - fixed_row, grid_.current_col() - fixed_col);
    // NoUpdate moves the current cell without touching the selection just made.
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

// Each scroll bar counts the scrolling cells from the first, as the view's sections do.
void String_Grid_Peer::show_scroll() {
    // The rollback puts the flag back as it was on leaving, so this guard also works inside the
    // one in updateGeometries.
    const QScopedValueRollback moving(moving_scroll_bars_, true);
    // A left column of 5 with one fixed column sets the bar to 4.
    horizontalScrollBar()->setValue(grid_.left_col() - grid_.fixed_cols());
    verticalScrollBar()->setValue(grid_.top_row() - grid_.fixed_rows());
}

// The table view puts its last cells flush with the far edge when a bar is at its end, so that
// the first ones sit partly under the headers; here every first cell starts whole after them.
void String_Grid_Peer::start_cells_at_headers() {
    // The old offsets are kept so that the viewport repaints only when one moved.
    const int left = horizontalHeader()->offset();
    const int top = verticalHeader()->offset();
    // Each header starts exactly at the section its bar's value names, so no first cell is cut.
    horizontalHeader()->setOffsetToSectionPosition(horizontalScrollBar()->value());
    verticalHeader()->setOffsetToSectionPosition(verticalScrollBar()->value());
    if (left != horizontalHeader()->offset() || top != verticalHeader()->offset()) viewport()->update();
}

void String_Grid_Peer::updateGeometries() {
    {
        const QScopedValueRollback moving(moving_scroll_bars_, true);
        // The base class sets the bars' ranges, which may move their values; the guard keeps that
        // from reaching the model, and show_scroll then restores the model's values.
        QTableView::updateGeometries();
    }
    show_scroll();
    start_cells_at_headers();
}

void String_Grid_Peer::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // Every scroll, from the bars or from the peer, rechecks that the first cells start whole.
    start_cells_at_headers();
}

void String_Grid_Peer::scroll_bar_moved() {
    if (moving_scroll_bars_) return;
    // The reverse of show_scroll: a bar value of 4 with one fixed column gives left column 5.
    const int left_col = horizontalScrollBar()->value() + grid_.fixed_cols();
    const int top_row = verticalScrollBar()->value() + grid_.fixed_rows();
    forward([this, left_col, top_row] { ui::user::scroll_cells(grid_, left_col, top_row); });
}

// The model says which scroll bars show, so that the cells' area is the one it counts whole cells in.
void String_Grid_Peer::show_state() {
    // shown_revision_ starts at 0, so the first show_state reloads only if the grid's revision
    // differs from it.
    if (grid_.revision() != shown_revision_) {
        shown_revision_ = grid_.revision();
        cells_.reload();
    }
    set_background(*viewport(), QPalette::Base, grid_.color());
    show_sizes();
    // The bars are always on or always off, never as needed, so the model alone decides the cells'
    // area.
    setHorizontalScrollBarPolicy(grid_.has_horizontal_bar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(grid_.has_vertical_bar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    show_selection();
    // Called directly so the new policies and the model's scroll position take effect at once.
    updateGeometries();
}

void String_Grid_Peer::select_to(const QModelIndex& cell) {
    // A press outside the cells leaves no anchor, and a drag off the cells gives no cell; neither
    // selects anything.
    if (!cell.isValid() || !drag_anchor_.isValid()) return;
    const int fixed_col = grid_.fixed_cols();
    const int fixed_row = grid_.fixed_rows();
    const int anchor_col = drag_anchor_.column() + fixed_col;
    const int anchor_row = drag_anchor_.row() + fixed_row;
    const int col = cell.column() + fixed_col;
    const int row = cell.row() + fixed_row;
    // Each call sends the whole range from the anchor, so the model gets the full selection at
    // every drag step.
    forward(
        [this, anchor_col, anchor_row, col, row] { ui::user::select_cells(grid_, anchor_col, anchor_row, col, row); });
}

bool String_Grid_Peer::event(QEvent* event) {
    // The result is not needed here: a lost hold only stops later drags from selecting.
    hold_.lost(*event);
    return QTableView::event(event);
}

void String_Grid_Peer::mousePressEvent(QMouseEvent* event) {
    // Any press but the left is dropped and the base class never sees a press, so the view's own
    // selection never acts.
    if (!hold_.press(*event)) return;
    drag_anchor_ = indexAt(event->position().toPoint());
    // A press that hits no cell is still reported to the model as a press into the grid.
    if (drag_anchor_.isValid()) select_to(drag_anchor_);
    else forward([this] { ui::user::press_into(grid_); });
}

void String_Grid_Peer::mouseMoveEvent(QMouseEvent* event) {
    // Each move that drags selects to the cell under the mouse, even if it is the same as before.
    if (hold_.drags(*event)) select_to(indexAt(event->position().toPoint()));
}

// The release only ends the hold; the selection was already made by the press and the drags.
void String_Grid_Peer::mouseReleaseEvent(QMouseEvent* event) { hold_.release(*event); }

// The second click of a double click selects as a plain press would.
void String_Grid_Peer::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

}  // namespace ui::qt
