#include <iconv.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/earlier/moistrel_test.h"

namespace {

// The text in code page 950, Big5 with Microsoft's additions, or nothing when a character has no
// form there. Windows writes the tilde operator U+223C as A1 E3, the pair glibc's table reads as
// the fullwidth tilde U+FF5E, so the text is handed over with that character in its place.
std::optional<std::string> in_code_page_950(std::string text) {
    for (std::size_t at = text.find("∼"); at != std::string::npos; at = text.find("∼", at))
        text.replace(at, std::string("∼").size(), "～");
    iconv_t converter = iconv_open("CP950", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) converter = iconv_open("BIG5-HKSCS", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no Big5 converter");
    std::vector<char> out(text.size() * 2 + 16);
    char* in_at = text.data();
    std::size_t in_left = text.size();
    char* out_at = out.data();
    std::size_t out_left = out.size();
    const std::size_t result = iconv(converter, &in_at, &in_left, &out_at, &out_left);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1) || in_left != 0) return std::nullopt;
    return std::string(out.data(), out_at);
}

bool writable_in_code_page_950(const std::string& text) { return in_code_page_950(text).has_value(); }

void add_form_texts(const ui::Form& form, Names& texts) {
    texts.push_back(form.caption());
    for (const ui::Control* control : form.controls()) texts.push_back(control->caption());
    if (!form.main_menu()) return;
    for (const auto& menu : form.main_menu()->menus()) {
        texts.push_back(menu->caption());
        for (const auto& item : menu->items()) texts.push_back(item->caption());
    }
}

// The repository's root, three folders above this file.
const std::filesystem::path Source_Root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();

// Every string literal of a source file that holds texts, comments and preprocessor lines left out. Such a file writes
// its texts as they are shown, so a backslash there is a fault of its own.
Names literals_of(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Names literals;
    for (std::size_t at = 0; at < source.size(); ++at) {
        if (source.compare(at, 2, "//") == 0 || source[at] == '#') {
            at = source.find('\n', at);
            if (at == std::string::npos) break;
        } else if (source[at] == '"') {
            const std::size_t end = source.find('"', at + 1);
            if (end == std::string::npos) throw std::runtime_error("an unclosed literal in " + file.string());
            literals.push_back(source.substr(at + 1, end - at - 1));
            EXPECT_EQ(literals.back().find('\\'), std::string::npos) << literals.back();
            at = end;
        }
    }
    return literals;
}

TEST(Code_Page, TheCheckerWritesBig5AndRefusesWhatIsOutsideIt) {
    EXPECT_EQ(in_code_page_950("∼"), std::optional<std::string>("\xA1\xE3"));
    EXPECT_EQ(in_code_page_950("a1"), std::optional<std::string>("a1"));
    EXPECT_TRUE(writable_in_code_page_950("濕氣圖 溼 ℃ ％ ，"));
    EXPECT_FALSE(writable_in_code_page_950("湿"));  // the simplified shape
    EXPECT_FALSE(writable_in_code_page_950("\xE2\x88"));
}

// The program's texts were held in code page 950: every one of them must have a Big5 form. The
// windows carry their captions; every other text of the program is a literal of its texts file.
TEST_F(Moistrel_Test, EveryTextOfTheEarlierEditionCanBeWrittenInCodePage950) {
    Names texts = literals_of(Source_Root / "texts" / "moistrel.h");
    EXPECT_GT(texts.size(), 30u);
    for (const ui::Form* window : {static_cast<const ui::Form*>(&form), static_cast<const ui::Form*>(&about_box),
                                   static_cast<const ui::Form*>(&settings)})
        add_form_texts(*window, texts);
    texts.push_back(driver.action("Exit").caption());
    texts.push_back(driver.action("Exit").hint());
    texts.push_back(application.title());

    EXPECT_GT(texts.size(), 100u);
    for (const std::string& text : texts) EXPECT_TRUE(writable_in_code_page_950(text)) << "\"" << text << "\"";
}

// The same check on the texts as the user meets them, so that a text written outside the texts
// file, or one put together at run time, is caught where it is shown: a field's hint with its
// range, a refusal, a key request, the pointer's status texts, a hover text and a refused
// pressure's box.
TEST_F(Moistrel_Test, EveryTextTheWindowsShowCanBeWrittenInCodePage950) {
    driver.press_into("Edit_twb");
    Names shown = {text("Message1"), text("Message2")};
    enter("Edit_tdb", "70.01");
    shown.push_back(text("Message3"));
    driver.press_into("Edit_tdb");
    driver.key('a');
    shown.push_back(text("Message3"));
    driver.mouse_down("Chart_Image", 275, 300);
    driver.mouse_move("Chart_Image", 275, 240);
    for (int index = 0; index < 3; ++index) shown.push_back(panel(index));
    driver.mouse_move("GroupBox2", 5, 5);
    shown.push_back(panel(1));
    in_settings([](test_support::Driver& dialog) {
        dialog.enter_text("edit_patm", "1");
        dialog.click("OKBtn");
        dialog.escape();
    });
    ASSERT_EQ(front_end.boxes.size(), 1u);
    shown.push_back(front_end.boxes.front().text);
    shown.push_back(front_end.boxes.front().caption);

    for (const std::string& text : shown) {
        EXPECT_FALSE(text.empty());
        EXPECT_TRUE(writable_in_code_page_950(text)) << "\"" << text << "\"";
    }
}

}  // namespace
