/*
 * Checks that the QLineEdit peer of the test form's second field and the model field agree on
 * caret, selection, text and context menu commands. The fixture extends Qt_Form_Test, puts
 * "20.125" into the field, and drives the QLineEdit with presses, moves and keys at points found
 * by searching for caret positions. open_menu sends a context menu event and inspects the menu
 * from a zero-delay timer that must fire while the menu is open; if no popup is active then,
 * opened stays false and the test fails. entries, choose and highlighted_pixels read back what Qt
 * shows, so each test can compare the model's state with the widget's.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "numtext/text_to_number.h"
#include "tests/qt/qt_fixture.h"

namespace {

// The second field of the test form holding "20.125", and the mouse and menu of its peer.
class Edit_Peer_Test : public Qt_Form_Test {
protected:
    // Every test starts with this text, so its caret positions run from 0 before "2" to 6 after
    // the last "5".
    Edit_Peer_Test() { second.set_text("20.125"); }

    QLineEdit& shown() const { return peer<QLineEdit>("Second_Edit"); }

    // A point in the field where a press puts the caret at position.
    QPoint point_at(int position) const {
        // Scans the middle row from the left, pixel by pixel, and returns the first x whose caret
        // position matches. A position the text cannot reach, such as 7 in "20.125", throws
        // logic_error and ends the test.
        const int middle = shown().height() / 2;
        for (int x = 0; x < shown().width(); ++x)
            if (shown().cursorPositionAt({x, middle}) == position) return {x, middle};
        throw std::logic_error("no point for position " + std::to_string(position));
    }

    // Press at from, move with the left button held, release at to. On "20.125", drag(1, 4)
    // selects positions 1 to 4, that is "0.1".
    void drag(int from, int to) {
        QTest::mousePress(&shown(), Qt::LeftButton, {}, point_at(from));
        // The move has no button of its own, only the left button held, as a drag sends it; it
        // goes straight to the widget with sendEvent.
        QMouseEvent move(QEvent::MouseMove, point_at(to), shown().mapToGlobal(point_at(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&shown(), &move);
        QTest::mouseRelease(&shown(), Qt::LeftButton, {}, point_at(to));
    }

    // Right-clicks the field; while its menu is open, inside hands it over and may choose an entry.
    void open_menu(const std::function<void(QMenu& menu)>& inside) {
        // Set by the timer only when it finds an active popup, so a menu that never opened fails
        // the expectation below.
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) return;
            opened = true;
            inside(*menu);
            // Closes the menu if inside did not choose an entry, so that the context menu event
            // returns.
            if (menu->isVisible()) menu->close();
        });
        const QPoint at = point_at(0);
        // The event's reason is Mouse, at caret position 0 in field coordinates, with the global
        // position mapped from the field.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, shown().mapToGlobal(at));
        QApplication::sendEvent(&shown(), &event);
        EXPECT_TRUE(opened) << "no context menu";
    }

    // The menu's entries as "caption" or "caption (off)", and "-" for a separator.
    static std::vector<std::string> entries(const QMenu& menu) {
        // Captions keep their mnemonic ampersands, so a disabled Undo lists as "&Undo (off)".
        std::vector<std::string> listed;
        for (const QAction* action : menu.actions()) {
            if (action->isSeparator()) listed.push_back("-");
            else listed.push_back(action->text().toStdString() + (action->isEnabled() ? "" : " (off)"));
        }
        return listed;
    }

    // Clicks the centre of the entry whose caption, ampersands included, equals caption. With no
    // such entry it adds a failure without stopping the test.
    static void choose(QMenu& menu, const QString& caption) {
        for (QAction* action : menu.actions())
            if (action->text() == caption)
                return QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
        ADD_FAILURE() << "no entry " << caption.toStdString();
    }

    // How many pixels of the field show the selection's highlight.
    int highlighted_pixels() const {
        // Counts pixels of the grabbed field that match this one highlight colour exactly; a
        // selection drawn in any other colour counts 0.
        const QImage picture = shown().grab().toImage();
        const QColor highlight(0x00, 0x78, 0xD7);
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) count += picture.pixelColor(x, y) == highlight ? 1 : 0;
        return count;
    }

    static void save(QWidget& widget, const char* file) {
        EXPECT_TRUE(widget.grab().save(QDir(TEST_ARTEFACT_DIR).filePath(file)));
    }
};

// The first drag also moves the focus into the field, which the log shows. A leftward drag from 5
// to 2 selects ".12" and leaves the caret at 2. A double click selects the whole "20.125", and a
// single click then clears the selection and its highlight.
TEST_F(Edit_Peer_Test, ADragAndADoubleClickSelectInTheModelAndQtShowsItInTheHighlightColours) {
    drag(1, 4);
    EXPECT_EQ(log, (Log{"exit First_Edit", "enter Second_Edit"}));
    EXPECT_EQ(second.selected_text(), "0.1");
    EXPECT_EQ(shown().selectedText(), "0.1");
    EXPECT_GT(highlighted_pixels(), 0);
    save(window(), "test_edit_selection.png");

    drag(5, 2);
    EXPECT_EQ(second.selected_text(), ".12");
    EXPECT_EQ(shown().cursorPosition(), 2) << "the caret stays where the drag ended";

    QTest::mouseDClick(&shown(), Qt::LeftButton, {}, point_at(3));
    EXPECT_EQ(second.selected_text(), "20.125");
    EXPECT_EQ(shown().selectedText(), "20.125");

    QTest::mouseClick(&shown(), Qt::LeftButton, {}, point_at(3));
    EXPECT_EQ(second.sel_length(), 0);
    EXPECT_EQ(highlighted_pixels(), 0);
}

// A click at 6 puts the caret at the end; two Shift+Left select "25" and Shift+Home extends the
// selection to all six characters. The anchor stays at 6, so two Shift+Right leave ".125", and
// Shift+End brings the caret back to the anchor with nothing selected. Shift+Left then selects the
// final "5", and typing "7" replaces it with "20.127".
TEST_F(Edit_Peer_Test, ShiftKeysSelectAndATypedKeyReplacesTheSelection) {
    QTest::mouseClick(&shown(), Qt::LeftButton, {}, point_at(6));
    QTest::keyClick(&shown(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&shown(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(shown().selectedText(), "25");
    QTest::keyClick(&shown(), Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(second.selected_text(), "20.125");
    QTest::keyClick(&shown(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&shown(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(shown().selectedText(), ".125");
    QTest::keyClick(&shown(), Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(second.selected_text(), "");
    QTest::keyClick(&shown(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClicks(&shown(), "7");
    EXPECT_EQ(second.text(), "20.127");
    EXPECT_EQ(shown().text(), "20.127");
}

// A double click selects the whole text, so Cut, Copy, Paste and Delete are enabled. Undo is off
// with no edit made yet, and Select All is off with everything already selected. Copy puts
// "20.125" on the clipboard.
TEST_F(Edit_Peer_Test, TheContextMenuOffersWhatAppliesAndRunsTheChosenCommandInTheModel) {
    QGuiApplication::clipboard()->setText("abc");
    QTest::mouseDClick(&shown(), Qt::LeftButton, {}, point_at(2));
    open_menu([&](QMenu& menu) {
        EXPECT_EQ(entries(menu), (std::vector<std::string>{"&Undo (off)", "-", "Cu&t", "&Copy", "&Paste", "&Delete",
                                                           "-", "Select &All (off)"}));
        save(menu, "test_edit_menu.png");
        choose(menu, "&Copy");
    });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "20.125");
    // Pasting "20.125" over the selected "20.125" leaves the text as it was. With "abc" on the
    // clipboard, the paste replaces it, and the edit then enables Undo.
    open_menu([&](QMenu& menu) { choose(menu, "&Paste"); });
    EXPECT_EQ(second.text(), "20.125");
    QGuiApplication::clipboard()->setText("abc");
    QTest::mouseDClick(&shown(), Qt::LeftButton, {}, point_at(2));
    open_menu([&](QMenu& menu) { choose(menu, "&Paste"); });
    EXPECT_EQ(second.text(), "abc");
    EXPECT_EQ(shown().text(), "abc");
    open_menu([&](QMenu& menu) { EXPECT_EQ(entries(menu).front(), "&Undo"); });
}

// The desktop's clipboard holds characters of every script; pasted, they show as they were
// copied, and the keys edit them whole.
TEST_F(Edit_Peer_Test, PastedCharactersBeyondAsciiShowAsCopiedAndTheKeysEditThemWhole) {
    // One round: the clipboard text, the keys pressed after pasting it, then the text and
    // selection the field must show.
    struct Case {
        const char* clipboard;
        std::function<void()> keys;
        const char* shown;
        const char* selected;
    };
    // Each clipboard text is pasted over the whole selected "20.125". Backspace then removes the
    // single pasted character, leaving "". Left then "1" insert before it. In "1𝄞2", Left puts the
    // caret before "2" and Shift+Left selects the whole 𝄞, which QString holds as two UTF-16
    // units.
    const Case cases[] = {
        {"é½½", [] {}, "é½½", ""},
        {"溫", [&] { QTest::keyClick(&shown(), Qt::Key_Backspace); }, "", ""},
        {"溫",
         [&] {
             QTest::keyClick(&shown(), Qt::Key_Left);
             QTest::keyClicks(&shown(), "1");
         },
         "1溫", ""},
        {"1𝄞2",
         [&] {
             QTest::keyClick(&shown(), Qt::Key_Left);
             QTest::keyClick(&shown(), Qt::Key_Left, Qt::ShiftModifier);
         },
         "1𝄞2", "𝄞"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        // Resets the text each round so that one case's edits do not carry into the next.
        second.set_text("20.125");
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        QTest::mouseDClick(&shown(), Qt::LeftButton, {}, point_at(2));
        open_menu([&](QMenu& menu) { choose(menu, "&Paste"); });
        c.keys();
        EXPECT_EQ(shown().text().toStdString(), c.shown);
        EXPECT_EQ(shown().selectedText().toStdString(), c.selected);
    }
}

// A pasted text that is no number is quoted by the conversion message as it was pasted.
TEST_F(Edit_Peer_Test, TheConversionMessageQuotesAPastedTextAsItWasCopied) {
    // The exit handler converts the field's text to a number. Clicking the first field leaves the
    // second, runs the handler, and the failed conversion shows as the one recorded box, which
    // quotes the pasted characters unchanged.
    second.OnExit = [](ui::Control& sender) { numtext::text_to_single(sender.text()); };
    QGuiApplication::clipboard()->setText(QString::fromUtf8("é½½"));
    QTest::mouseDClick(&shown(), Qt::LeftButton, {}, point_at(2));
    open_menu([&](QMenu& menu) { choose(menu, "&Paste"); });
    QTest::mouseClick(&peer<QLineEdit>("First_Edit"), Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(ui::qt::to_qstring(boxes[0].text).toStdString(), "'é½½' is not a valid floating point value.");
}

// While the first field has the focus, the second shows no selection and no highlight. The
// right-click gives the focus back, and "0.1" shows again, so entry 2, Cut, is enabled.
TEST_F(Edit_Peer_Test, TheSelectionIsHiddenWhileAnotherFieldHasTheFocusAndShowsAgainOnARightClick) {
    drag(1, 4);
    QTest::mouseClick(&peer<QLineEdit>("First_Edit"), Qt::LeftButton);
    EXPECT_EQ(shown().selectedText(), "");
    EXPECT_EQ(highlighted_pixels(), 0);
    open_menu([&](QMenu& menu) { EXPECT_EQ(entries(menu).at(2), "Cu&t"); });
    EXPECT_EQ(shown().selectedText(), "0.1");
}

// With the field read-only, Copy is off while nothing is selected, and Select All is offered. The
// right-click alone moves the model's focus, so the log holds the exit and the enter, and the drag
// still selects "0.1".
TEST_F(Edit_Peer_Test, AReadOnlyFieldOffersCopyAndSelectAllAndStillSelectsByDrag) {
    second.set_read_only(true);
    open_menu([&](QMenu& menu) {
        EXPECT_EQ(entries(menu), (std::vector<std::string>{"&Copy (off)", "-", "Select &All"}));
        choose(menu, "Select &All");
    });
    EXPECT_EQ(form.focused(), &second) << "a right-click focuses the field";
    EXPECT_EQ(log, (Log{"exit First_Edit", "enter Second_Edit"}));
    EXPECT_EQ(shown().selectedText(), "20.125");
    drag(1, 4);
    EXPECT_EQ(second.selected_text(), "0.1");
    EXPECT_EQ(window().focusWidget(), &shown());
}

}  // namespace
