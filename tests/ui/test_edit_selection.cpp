/*
 * Checks how the Number field's selection, caret and text respond to mouse presses, drags and
 * double-clicks, to Left, Right, Home and End with and without Shift, to keys passing the digit
 * filter, to the edit menu's commands and the clipboard, and to undo. Most tests walk a table of
 * cases under SCOPED_TRACE and reset the field before each act, so one case's selection or text
 * never carries into the next. Selections are compared as {start, length, caret} triples read
 * through selection_of.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/ui/fixture.h"
#include "ui/edit_menu.h"

namespace {

using ui::Edit_Command;
using ui::Key;

// A field's selection as [start, start + length), and where its caret stands.
struct Selection {
    // The lower end of the selection, whichever side the caret is on.
    int start;
    int length;
    // Always equal to start or start + length: a drag from 1 to 4 gives {1, 3, 4}, one from 5 to 2
    // gives {2, 3, 2}.
    int caret;
    friend bool operator==(const Selection&, const Selection&) = default;
    // Lets a failing expectation print the triple as {start, length, caret N} instead of raw
    // bytes.
    friend std::ostream& operator<<(std::ostream& out, const Selection& s) {
        return out << "{" << s.start << ", " << s.length << ", caret " << s.caret << "}";
    }
};

Selection selection_of(const ui::Edit& edit) { return {edit.sel_start(), edit.sel_length(), edit.caret()}; }

// A field "Number" holding "20.125" behind a field that has the focus, with a key filter that
// lets only digits, '.', '-' and Backspace through, as the number fields' filters do.
class Edit_Selection_Test : public Window_Test {
protected:
    Edit_Selection_Test() {
        // Setting key to 0 is how the filter drops a key; the "x" case of the typing test shows a
        // dropped key leaving text and selection as they were.
        number.OnKeyPress = [](ui::Control&, char& key) {
            const bool number_key = (key >= '0' && key <= '9') || key == '.' || key == '-' || key == '\b';
            if (!number_key) key = 0;
        };
        form.show();
        number.set_text("20.125");
        // Clears what setup logged, so the focus events a test checks begin with its own first
        // action.
        log.clear();
    }

    // A press into the field at from and a drag to to.
    void drag(int from, int to) {
        driver.press_at("Number", from);
        driver.drag_to("Number", to);
    }
    void choose(Edit_Command command) { driver.choose_edit_command("Number", command); }
    std::vector<ui::Edit_Menu_Entry> menu() const { return ui::edit_menu(number, front_end); }

    // Bound before the constructor body runs, which already uses number.
    ui::Edit& other = edit("Other");
    ui::Edit& number = edit("Number");
};

TEST_F(Edit_Selection_Test, TheMouseSelectsByDragDoubleClickAndShiftPress) {
    struct Case {
        const char* action;
        std::function<void()> act;
        Selection expected;
    };
    // The clamp case: the mouse past the last of six characters puts the caret at 6, so {2, 4, 6}.
    const Case cases[] = {
        {"a press puts the caret", [&] { driver.press_at("Number", 3); }, {3, 0, 3}},
        {"a drag selects from the press to the mouse", [&] { drag(1, 4); }, {1, 3, 4}},
        {"a drag leftwards leaves the caret on the left", [&] { drag(5, 2); }, {2, 3, 2}},
        {"a drag beyond the text stops at its end", [&] { drag(2, 99); }, {2, 4, 6}},
        {"a drag back onto the press selects nothing",
         [&] {
             drag(2, 5);
             driver.drag_to("Number", 2);
         },
         {2, 0, 2}},
        {"a double-click selects the whole number", [&] { driver.double_click("Number", 3); }, {0, 6, 6}},
        {"a press with Shift stretches from the caret",
         [&] {
             driver.press_at("Number", 1);
             driver.press_at("Number", 4, true);
         },
         {1, 3, 4}},
        {"a drag in a field without the focus selects nothing", [&] { driver.drag_to("Number", 4); }, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Giving the focus back to Other makes each press enter Number anew; the last case relies
        // on it, as a drag without a press into an unfocused field selects nothing.
        driver.press_into("Other");
        number.set_text("20.125");
        c.act();
        EXPECT_EQ(selection_of(number), c.expected);
    }
    // None of the mouse actions may alter the text, only the selection.
    EXPECT_EQ(number.text(), "20.125");
}

TEST_F(Edit_Selection_Test, ADoubleClickSelectsTheRunOfCharactersBetweenSpaces) {
    struct Case {
        const char* text;
        int position;
        const char* selected;
    };
    // In "12  kPa" position 5 lands on P and selects the run "kPa", position 2 lands on the first
    // space and selects both spaces; "-12.5" at 5, its end, selects the run holding its last
    // character.
    const Case cases[] = {
        {"-12.5", 0, "-12.5"}, {"-12.5", 5, "-12.5"}, {"1.2E-5", 3, "1.2E-5"},
        {"12  kPa", 5, "kPa"}, {"12  kPa", 2, "  "},  {"", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.position));
        number.set_text(c.text);
        driver.double_click("Number", c.position);
        EXPECT_EQ(number.selected_text(), c.selected);
    }
}

TEST_F(Edit_Selection_Test, ShiftWithLeftRightHomeOrEndMovesTheSelectionsCaretEnd) {
    struct Step {
        Key key;
        bool shift;
    };
    struct Case {
        const char* keys;
        std::vector<Step> steps;
        Selection expected;
    };
    // Each case starts with the caret after "20".
    const Case cases[] = {
        {"Shift+Right", {{Key::Right, true}}, {2, 1, 3}},
        {"Shift+Left", {{Key::Left, true}}, {1, 1, 1}},
        {"Shift+End", {{Key::End, true}}, {2, 4, 6}},
        {"Shift+Home", {{Key::Home, true}}, {0, 2, 0}},
        {"Shift+Right twice, Shift+Left", {{Key::Right, true}, {Key::Right, true}, {Key::Left, true}}, {2, 1, 3}},
        {"Shift+Right, Shift+Left twice", {{Key::Right, true}, {Key::Left, true}, {Key::Left, true}}, {1, 1, 1}},
        {"Shift+Home, Shift+End", {{Key::Home, true}, {Key::End, true}}, {2, 4, 6}},
        {"Shift+End, Left", {{Key::End, true}, {Key::Left, false}}, {2, 0, 2}},
        {"Shift+Home, Right", {{Key::Home, true}, {Key::Right, false}}, {2, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // The press puts the caret after "20" and also drops the previous case's selection.
        driver.press_at("Number", 2);
        for (const Step& step : c.steps) {
            ui::Shift_State held;
            held.shift = step.shift;
            // A step without Shift collapses a selection onto the side its key points to: after
            // Shift+End the range 2..6 becomes caret 2 on Left, after Shift+Home the range 0..2
            // becomes caret 2 on Right.
            driver.press(step.key, held);
        }
        EXPECT_EQ(selection_of(number), c.expected);
    }
    EXPECT_EQ(number.text(), "20.125");
}

TEST_F(Edit_Selection_Test, AKeyTheFilterLetsThroughReplacesTheSelectionAndBackspaceOrDeleteRemovesIt) {
    struct Case {
        const char* typed;  // after selecting "0.1" of "20.125" with the mouse
        std::string text;
        Selection expected;
    };
    // Typing 7 over "0.1" of "20.125" leaves "2" + "7" + "25" with the caret after the 7;
    // Backspace over the same selection removes just it, leaving "225" with the caret at 1.
    const Case cases[] = {
        {"7", "2725", {2, 0, 2}},
        {"x", "20.125", {1, 3, 4}},  // the filter drops the key: the selection stays
        {"\b", "225", {1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        number.set_text("20.125");
        drag(1, 4);
        driver.type(c.typed);
        EXPECT_EQ(number.text(), c.text);
        EXPECT_EQ(selection_of(number), c.expected);
    }
    number.set_text("20.125");
    // A selection dragged right to left is removed by Delete the same way.
    drag(4, 1);
    driver.press(Key::Delete);
    EXPECT_EQ(number.text(), "225");

    // A click into "20" and typing "25" makes "2025"; a drag over "20" first makes "25".
    number.set_text("20");
    drag(0, 2);
    driver.type("25");
    EXPECT_EQ(number.text(), "25");
}

TEST_F(Edit_Selection_Test, TheContextMenuEnablesWhatAppliesAndAReadOnlyFieldOffersCopyAndSelectAllOnly) {
    using Menu = std::vector<ui::Edit_Menu_Entry>;
    struct Case {
        const char* situation;
        std::function<void()> act;
        std::string clipboard;
        Menu expected;
    };
    // In the third case the typed 7 makes Undo available and the double-click already selects all
    // of "20.1257", so Select All has nothing left to do; Paste is off because the clipboard is
    // empty.
    const Case cases[] = {
        {"a caret, an empty clipboard",
         [&] { driver.press_at("Number", 2); },
         "",
         {{Edit_Command::Undo, false},
          {Edit_Command::Cut, false},
          {Edit_Command::Copy, false},
          {Edit_Command::Paste, false},
          {Edit_Command::Delete, false},
          {Edit_Command::Select_All, true}}},
        {"part selected, a text on the clipboard",
         [&] { drag(1, 4); },
         "5",
         {{Edit_Command::Undo, false},
          {Edit_Command::Cut, true},
          {Edit_Command::Copy, true},
          {Edit_Command::Paste, true},
          {Edit_Command::Delete, true},
          {Edit_Command::Select_All, true}}},
        {"typed into, then all selected",
         [&] {
             driver.press_at("Number", 6);
             driver.type("7");
             driver.double_click("Number", 0);
         },
         "",
         {{Edit_Command::Undo, true},
          {Edit_Command::Cut, true},
          {Edit_Command::Copy, true},
          {Edit_Command::Paste, false},
          {Edit_Command::Delete, true},
          {Edit_Command::Select_All, false}}},
        {"read-only, part selected",
         [&] {
             number.set_read_only(true);
             drag(1, 4);
         },
         "5",
         {{Edit_Command::Copy, true}, {Edit_Command::Select_All, true}}},
        {"read-only, empty",
         [&] {
             number.set_read_only(true);
             number.set_text("");
         },
         "5",
         {{Edit_Command::Copy, false}, {Edit_Command::Select_All, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        // The last two cases set read-only, so it is cleared first, before the text is reset.
        number.set_read_only(false);
        number.set_text("20.125");
        // Set before the act, so each case's Paste entry follows from its own clipboard text.
        front_end.set_clipboard_text(c.clipboard);
        c.act();
        EXPECT_EQ(menu(), c.expected);
    }
}

TEST_F(Edit_Selection_Test, CutCopyPasteDeleteAndSelectAllWorkThroughTheClipboard) {
    // The commands run in sequence on one field, each starting from what the previous left.
    drag(1, 4);
    choose(Edit_Command::Copy);
    EXPECT_EQ(front_end.clipboard_text(), "0.1");
    EXPECT_EQ(number.text(), "20.125");
    choose(Edit_Command::Cut);
    EXPECT_EQ(number.text(), "225");
    EXPECT_EQ(selection_of(number), (Selection{1, 0, 1}));
    driver.press_at("Number", 3);
    // The press at 3 puts the caret at the end of "225", so the pasted "0.1" is appended and the
    // caret follows it to 6.
    choose(Edit_Command::Paste);
    EXPECT_EQ(number.text(), "2250.1");
    EXPECT_EQ(selection_of(number), (Selection{6, 0, 6}));
    choose(Edit_Command::Select_All);
    EXPECT_EQ(selection_of(number), (Selection{0, 6, 6}));
    choose(Edit_Command::Delete);
    EXPECT_EQ(number.text(), "");
    // A single-line field takes the clipboard's first line; the key filter sees no pasted text.
    front_end.set_clipboard_text("abc\r\n34");
    choose(Edit_Command::Paste);
    EXPECT_EQ(number.text(), "abc");
    // The log holds only the focus passing from Other to Number at the first drag.
    EXPECT_EQ(log, (Log{"exit Other", "enter Number"}));
}

// Pasted characters of two, three and four UTF-8 bytes: every caret move, selection and deletion
// takes a character whole, so no byte of one is ever left behind.
TEST_F(Edit_Selection_Test, CaretSelectionAndDeletionTakePastedCharactersWhole) {
    struct Step {
        Key key;
        bool shift = false;
    };
    struct Case {
        const char* action;
        const char* pasted;  // "X" stands for the character under test
        std::vector<Step> keys;
        const char* typed;  // after the keys
        const char* text;
        const char* selected;
    };
    // The paste leaves the caret at the end, so in "1X2" a Left puts it between X and 2 and
    // Backspace must take all of X's bytes to leave "12".
    const Case cases[] = {
        {"Backspace after it", "X", {}, "\b", "", ""},
        {"Backspace between two digits", "1X2", {{Key::Left}}, "\b", "12", ""},
        {"Delete before it", "X2", {{Key::Home}, {Key::Delete}}, "", "2", ""},
        {"Left, then a digit", "X", {{Key::Left}}, "1", "1X", ""},
        {"Right over it, then a digit", "1X2", {{Key::Home}, {Key::Right}, {Key::Right}}, "5", "1X52", ""},
        {"Shift+Left selects it", "1X2", {{Key::Left}, {Key::Left, true}}, "", "1X2", "X"},
        {"Shift+Left, then a digit over it", "1X2", {{Key::Left}, {Key::Left, true}}, "5", "152", ""},
    };
    // Replaces each X of a pattern by the character; the next search starts after the inserted
    // bytes.
    const auto with = [](std::string pattern, const std::string& character) {
        for (std::size_t at = pattern.find('X'); at != std::string::npos; at = pattern.find('X', at + character.size()))
            pattern.replace(at, 1, character);
        return pattern;
    };
    // Starts from an empty, focused field with the caret at 0 and puts the text in by Paste, which
    // the key filter never sees.
    const auto paste = [&](const std::string& text) {
        number.set_text("");
        driver.press_at("Number", 0);
        front_end.set_clipboard_text(text);
        choose(Edit_Command::Paste);
    };
    for (const std::string character : {"\xC3\xA9", "\xE6\xBA\xAB", "\xF0\x9D\x84\x9E"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(with(std::string(c.action) + " (X)", character));
            paste(with(c.pasted, character));
            for (const Step& step : c.keys) driver.press(step.key, ui::Shift_State{.shift = step.shift});
            driver.type(c.typed);
            EXPECT_EQ(number.text(), with(c.text, character));
            EXPECT_EQ(number.selected_text(), with(c.selected, character));
        }
        // A drag that ends inside the character takes it whole.
        paste(with("1X2", character));
        // Position 2 falls inside the character for each of the three lengths, as it starts at
        // byte 1; the selection still reaches past its last byte.
        drag(0, 2);
        EXPECT_EQ(number.selected_text(), with("1X", character));
    }
}

TEST_F(Edit_Selection_Test, UndoTakesBackTheLatestEditAndASecondUndoPutsItBack) {
    driver.press_at("Number", 6);
    // Typed without a caret move in between, the 3 and the 4 form one undo step.
    driver.type("34");
    // The press starts a new step, so the next Undo takes back only the "1".
    driver.press_at("Number", 0);
    driver.type("1");
    EXPECT_EQ(number.text(), "120.12534");
    choose(Edit_Command::Undo);
    EXPECT_EQ(number.text(), "20.12534") << "the characters typed after the caret moved are one step";
    // Undo swaps the shown text with the kept one, so a second Undo brings the "1" back.
    choose(Edit_Command::Undo);
    EXPECT_EQ(number.text(), "120.12534");
    drag(0, 3);
    choose(Edit_Command::Cut);
    // A Cut is a step of its own: Undo puts the cut "120" back.
    choose(Edit_Command::Undo);
    EXPECT_EQ(number.text(), "120.12534");
    // A text the program writes cannot be undone.
    number.set_text("5");
    EXPECT_FALSE(number.can_undo());
    choose(Edit_Command::Undo);
    EXPECT_EQ(number.text(), "5");
}

TEST_F(Edit_Selection_Test, AReadOnlyFieldSelectsAndCopiesButNoKeyOrCommandEditsIt) {
    number.set_read_only(true);
    drag(1, 4);
    // The filter lets these keys through, so it is the read-only field itself that refuses them.
    driver.type("7\b");
    driver.press(Key::Delete);
    front_end.set_clipboard_text("9");
    for (const Edit_Command command : {Edit_Command::Cut, Edit_Command::Paste, Edit_Command::Delete}) choose(command);
    EXPECT_EQ(number.text(), "20.125");
    EXPECT_EQ(selection_of(number), (Selection{1, 3, 4}));
    // Cut copied nothing: the clipboard still holds the 9 set before the commands.
    EXPECT_EQ(front_end.clipboard_text(), "9");
    choose(Edit_Command::Copy);
    EXPECT_EQ(front_end.clipboard_text(), "0.1");
}

}  // namespace
