#include <gtest/gtest.h>

#include "fixed_metrics.h"
#include "platform/services/modal_dialogs.h"

namespace qt {
namespace {

// Drives a dialog view as the window does, pass by pass.
struct Host : ModalHost {
    std::vector<ModalInput> script;
    bool runModal(ModalView& v) override {
        long long t = 0;
        for (auto& in : script) {
            DrawList out;
            v.draw(out, fm, t);
            if (!v.input(in, t++)) return true;
        }
        return true;
    }
    FontMetrics& metrics() override { return fm; }
    test::FixedMetrics fm;
};

ModalInput typed(const std::string& s) {
    ModalInput in;
    in.typed = s;
    return in;
}
ModalInput key(bool enter, bool escape, bool backspace) {
    ModalInput in;
    in.enter = enter;
    in.escape = escape;
    in.backspace = backspace;
    return in;
}
ModalInput tapAt(double x, double y) {
    ModalInput in;
    in.tapped = true;
    in.x = x;
    in.y = y;
    return in;
}

TEST(NameEntry, TypingBackspaceByCharacterAndEnter) {
    Host h;
    ModalDialogs d(h);
    h.script = {typed("Jos"), typed("é"), typed(" 😀"), key(false, false, true), key(false, false, true),
                typed("Z"), key(true, false, false)};
    EXPECT_EQ(d.input("Qual o seu nome ?", ""), "JoséZ");
}

TEST(NameEntry, EscapeCancelsWithTheEmptyText) {
    Host h;
    ModalDialogs d(h);
    h.script = {typed("Maria"), key(false, true, false)};
    EXPECT_EQ(d.input("Qual o seu nome ?", ""), "");
}

TEST(Question, YesNoByButtonsAndKeys) {
    Host h;
    ModalDialogs d(h);
    h.script = {tapAt(300, 324)};  // "Sim"
    EXPECT_EQ(d.question("Quer parar ?"), 1);
    h.script = {tapAt(500, 324)};  // "Não"
    EXPECT_EQ(d.question("Quer parar ?"), 0);
    h.script = {tapAt(400, 200), key(false, true, false)};  // a tap off the buttons does nothing
    EXPECT_EQ(d.question("Quer parar ?"), 0);
    h.script = {key(true, false, false)};
    EXPECT_EQ(d.question("Quer parar ?"), 1);
}

}  // namespace
}  // namespace qt
