#pragma once

#include <string_view>

// Moistrel's own texts, as its users read them: the messages, hints and status texts of its
// windows, each as it is shown or as the format that fills it in. The controls' captions are part
// of the windows' description and stay in their layouts.
namespace moistrel {

// What an editable field of the panel writes on the message lines: its name on the first line and
// its range on the second when it is entered (a format where the range follows from the stored
// state), and a refusal on the third.
struct Field_Texts {
    std::string_view name;
    std::string_view range;
    std::string_view too_high;
    std::string_view too_low;
};

inline constexpr Field_Texts Tdb_Texts = {"乾球溫度", "適用範圍:-40 ℃ ∼ 70 ℃", "溫度輸入值太高，請重新輸入",
                                          "溫度輸入值太低，請重新輸入"};
inline constexpr Field_Texts RH_Texts = {"相對溼度", "適用範圍:0 ％ ∼ 100 ％", "相對溼度輸入值太高，請重新輸入",
                                         "相對溼度輸入值太低，請重新輸入"};
inline constexpr Field_Texts Twb_Texts = {"濕球溫度", "適用範圍: %2.2f ℃ ∼ %2.2f ℃", "濕球溫度輸入值太高，請重新輸入",
                                          "濕球溫度輸入值太低，請重新輸入"};
inline constexpr Field_Texts Tdp_Texts = {"露點溫度", "適用範圍: %2.2f ℃ ∼ %2.2f ℃", "露點溫度輸入值太高，請重新輸入",
                                          "露點溫度輸入值太低，請重新輸入"};
inline constexpr Field_Texts AH_Texts = {"絕對溼度", "適用範圍: %1d kg/kg∼%1.4f kg/kg",
                                         "絕對溼度輸入值太高，請重新輸入", "絕對溼度輸入值太低，請重新輸入"};
inline constexpr Field_Texts DOS_Texts = {"Degree of Saturation", "適用範圍: 0.0∼1.0", "dos輸入值太高，請重新輸入",
                                          "dos輸入值太低，請重新輸入"};
inline constexpr Field_Texts Pw_Texts = {"蒸氣壓", "適用範圍: %1d kPa∼%1.4f kPa", "蒸氣壓輸入值太高，請重新輸入",
                                         "蒸氣壓輸入值太低，請重新輸入"};

// The third message line after a key that no number takes.
inline constexpr std::string_view Value_Request = "請輸入數值~~";

// The settings dialog's refusals of a pressure outside the range, in a box captioned with the
// program's title.
inline constexpr std::string_view Patm_Too_Low = "大氣壓力輸入值太低，請重新輸入";
inline constexpr std::string_view Patm_Too_High = "大氣壓力輸入值太高，請重新輸入";

// What the pointer over a part of the window writes into the status bar's panel 1.
namespace hover_text {
inline constexpr std::string_view State_Panel = "輸入乾球溫度與另一參數。";
inline constexpr std::string_view Line_Switches = "選擇濕氣圖格線顯示種類。";
inline constexpr std::string_view Chart_Adjustment = "調整濕氣圖顯示範圍。";
inline constexpr std::string_view Messages = "輸入資料相關訊息區。";
inline constexpr std::string_view Exit_Button = "結束程式。";
}  // namespace hover_text

// Status panel 1 while the pointer is over the chart.
inline constexpr const char* Pointer_Prompt = "按滑鼠按鍵決定欲查詢點";

// Status panel 0 after a click or a move: the point's Tdb and RH.
inline constexpr std::string_view Point_Format = "圖點：乾球溫度：%2.2f℃,相對溼度：%3.2f％";

// Status panel 2 while the pointer moves: seven values of the state under it.
inline constexpr std::string_view Readout_Format =
    "目前:Tdb:%2.2f,RH:%3.2f,Tdp:%2.2f,Twb:%2.2f,H:%1.2f,SV:%1.3f,AH:%1.3f";

}  // namespace moistrel
