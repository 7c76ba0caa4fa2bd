// The editor's main page on a real instance, driven by the mouse and the
// keys: what open shows, the program browser, the slider columns, MIDI
// learn, the clip light, Randomize, the page switch, and pictures of the page
// for programs of several shapes, checked against the layout.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "editor/EditorText.h"
#include "editor/Layout.h"
#include "editor/LegacyFileChooser.h"
#include "editor/VykModule.h"
#include "tests/core/LegacyFiles.h"
#include "tests/core/TempDir.h"
#include "tests/editor/EditorFixture.h"

namespace vyk::test {
namespace {

using gui::kLButton;

std::string Formatted(float v) {
    char text[64];
    FormatColumnNumber(v, text, sizeof text);
    return text;
}

uint32_t Packed(const gui::CColor& c) { return uint32_t(c.red) << 16 | uint32_t(c.green) << 8 | uint32_t(c.blue); }

// The contrast ratio of two colours as the accessibility guidelines define
// it: 1 for the same lightness, 21 for black on white.
double Contrast(const gui::CColor& a, const gui::CColor& b) {
    auto luminance = [](const gui::CColor& c) {
        auto linear = [](uint8_t v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class MainPage : public EditorTest {
protected:
    PresetCategory category(int32_t c) { return p->presetCategories[c]; }
    int32_t program() { return p->getProgram(); }
    // A blank program with one slider on module 0's output level: range
    // 0 to 10, value 5.
    void oneSlider() {
        ourSettingsRecord& r = p.blank();
        SetSlider(r, 0, {{{LinkFromField(0, kFieldOutAmpL), 1.0f}}, 0.0f, 10.0f, 5.0f, "Level %"});
        p.hostReads();
        editor->updateNewProgram();
    }
};

// Open shows the core's state of that moment: columns, lists, lamps, and
// the tempo-sync and clip controls from the core's own flags.
TEST_F(MainPage, OpenShowsTheCoresState) {
    for (int32_t program : {0, 40, 352}) {
        p->setProgram(program);
        if (program == 352) {
            p->TempoSync();
            p->setClipLight();
        }
        reopen();
        const int32_t c = p->GetPresetCategoryIndex();
        EXPECT_EQ(editor->categoryList->selectedItem, c) << program;
        EXPECT_EQ(editor->presetList->itemCount, c >= 0 ? category(c).count : 0) << program;
        if (c >= 0) {
            EXPECT_EQ(editor->presetList->selectedItem, program - category(c).first) << program;
        }
        for (int32_t s = 0; s < kNumSliders; ++s) {
            const bool active = p->IsSliderActive(s);
            const SettingsPanel& panel = p.program().panel;
            EXPECT_EQ(editor->sliders[s]->isActive(), active) << program << " " << s;
            EXPECT_EQ(editor->valueFields[s]->isActive(), active);
            EXPECT_EQ(editor->descFields[s]->isActive(), active);
            EXPECT_EQ(editor->learnLeds[s]->getValue(), 1.0f);
            if (active) {
                EXPECT_FLOAT_EQ(editor->sliders[s]->getValue(), p->getParameter(s));
                EXPECT_EQ(Text(editor->valueFields[s]), Formatted(panel.sliderCurrent[s]));
                EXPECT_EQ(Text(editor->minFields[s]), Formatted(panel.sliderMin[s]));
                EXPECT_EQ(Text(editor->maxFields[s]), Formatted(panel.sliderMax[s]));
                EXPECT_EQ(Text(editor->descFields[s]), std::string(panel.kDescS[s]));
            } else {
                EXPECT_EQ(Text(editor->valueFields[s]), " ");
                EXPECT_EQ(Text(editor->descFields[s]), " ");
            }
        }
        EXPECT_EQ(Text(editor->commentField), std::string(p.program().panel.kCommentS));
        const float on = program == 352 ? 1.0f : 0.0f;
        EXPECT_EQ(editor->tempoSyncButton->getValue(), on);
        EXPECT_EQ(editor->tempoSyncMirror->getValue(), on);
        EXPECT_EQ(editor->clipIndicator->getValue(), on);
        EXPECT_EQ(editor->clipIndicatorMirror->getValue(), on);
        EXPECT_EQ(editor->mainPageButton->getValue(), 0.0f);
        EXPECT_EQ(editor->learnIndicator->getValue(), 0.0f);
        EXPECT_TRUE(editor->isMainPageShown());
    }
}

// A category click only refills the program list; a row click selects its
// program (whatever the host, it hears of it); a click on the list, even
// below its last row, selects the current program again.
TEST_F(MainPage, ProgramRowsSelectAndCategoriesOnlyRefill) {
    click(Row(editor->categoryList, 2));
    EXPECT_EQ(program(), 0);
    EXPECT_EQ(editor->categoryList->selectedItem, 2);
    ASSERT_EQ(editor->presetList->itemCount, category(2).count);
    EXPECT_EQ(editor->presetList->selectedItem, -1);
    EXPECT_STREQ(editor->presetList->getItemText(0), p->programs[category(2).first].nameSav);
    click(Row(editor->presetList, 3));  // the first click gave the list the focus
    const int32_t chosen = category(2).first + 3;
    EXPECT_EQ(program(), chosen);
    EXPECT_EQ(p.host.updateDisplayCalls, 1);
    EXPECT_EQ(editor->presetList->selectedItem, 3);
    EXPECT_EQ(Text(editor->valueFields[0]), Formatted(p.program().panel.sliderCurrent[0]));
    EXPECT_EQ(Text(editor->commentField), std::string(p.program().panel.kCommentS));

    // The current program's category shows its row again.
    click(Row(editor->categoryList, 0));
    EXPECT_EQ(editor->presetList->selectedItem, -1);
    click(Row(editor->presetList, 30));  // no row there, none selected: nothing
    EXPECT_EQ(p.host.updateDisplayCalls, 1);
    click(Row(editor->categoryList, 2));
    EXPECT_EQ(editor->presetList->selectedItem, 3);
    click(CPoint(200, 436));  // below the last row: the current program again
    EXPECT_EQ(program(), chosen);
    EXPECT_EQ(p.host.updateDisplayCalls, 2);

    // A new name from the host changes exactly that row, at the next idle.
    char name[] = "Renamed";
    p->setProgramName(name);
    editor->idle();
    EXPECT_STREQ(editor->presetList->getItemText(3), "Renamed");
    EXPECT_STREQ(editor->presetList->getItemText(2), p->programs[chosen - 1].nameSav);
}

// A program chunk the host restores with the editor open may carry another
// name: the row shows it at the next idle. The host made the change and is
// not called back for it.
TEST_F(MainPage, ARestoredProgramChunkRenamesItsRow) {
    p->setProgram(40);
    editor->idle();
    const int32_t row = 40 - category(p->GetPresetCategoryIndex()).first;
    void* data = nullptr;
    const int32_t size = p->getChunk(&data, true);
    ASSERT_EQ(size, kPresetChunkSize);
    std::vector<uint8_t> chunk(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    char* name = reinterpret_cast<char*>(chunk.data()) + sizeof(ChunkHeader) + offsetof(ourSettingsRecord, nameSav);
    std::memset(name, 0, kNameLen);
    std::strcpy(name, "Host Preset");
    ASSERT_EQ(p->setChunk(chunk.data(), size, true), 1);
    editor->idle();
    EXPECT_STREQ(editor->presetList->getItemText(row), "Host Preset");
    EXPECT_EQ(editor->presetList->selectedItem, row);
    EXPECT_EQ(p.host.updateDisplayCalls, 0);
}

// Whatever the host, it hears once, at once, of each of the editor's edits
// that changes a parameter's name or unit or replaces the program, and of
// no other.
TEST_F(MainPage, TheHostHearsOfTheEditorsChanges) {
    struct Case {
        gui::CTextEdit* field;
        const char* typed;
        int updates;
    };
    oneSlider();
    // clang-format off
    const Case cases[] = {
        {editor->descFields[0], "Gain dB", 1},   {editor->descFields[0], "Gain dB", 0},
        {editor->descFields[0], "Gain %", 1},    {editor->valueFields[0], "7", 0},
        {editor->maxFields[0], "20", 0},         {editor->commentField, "A comment", 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        const int before = p.host.updateDisplayCalls;
        type(c.field, c.typed);
        EXPECT_EQ(p.host.updateDisplayCalls - before, c.updates) << c.typed;
    }
    const int before = p.host.updateDisplayCalls;
    click(Centre(editor->randomizeButton));  // values, which the host hears as automation
    EXPECT_EQ(p.host.updateDisplayCalls, before);

    TempDir dir;
    ASSERT_TRUE(TempDir::Write(dir / "Old.pref", PlausibleFile(4784)));
    editor->oldPresetChooser().Chosen(dir / "Old.pref");
    EXPECT_STREQ(p.program().nameSav, "Old.pref");
    EXPECT_EQ(p.host.updateDisplayCalls, before + 1);
}

// A program that MIDI selects on the audio thread: the editor shows it and
// the host hears of it at the editor's next idle, on the editor's thread,
// not from the host's other calls while the editor is open.
TEST_F(MainPage, AMidiProgramChangeReachesTheHostAtTheNextIdle) {
    std::thread audio([&] {
        tCurrentHost = &p.host;
        p.block();
        SendMidi(*p.fx, 0xC0, 17);
        tCurrentHost = nullptr;
    });
    audio.join();
    EXPECT_EQ(p.host.updateDisplayCalls, 0);
    p->dispatcher(vst::effGetProgram, 0, 0, nullptr, 0.0f);
    EXPECT_EQ(p.host.updateDisplayCalls, 0);
    editor->idle();
    EXPECT_EQ(p.host.updateDisplayCalls, 1);
    EXPECT_EQ(editor->presetList->selectedItem, 17 - category(0).first);
    editor->idle();
    EXPECT_EQ(p.host.updateDisplayCalls, 1);
}

// The arrows and the scroll bar scroll a list longer than its window; the
// scroll bar follows the list and the list follows the scroll bar.
TEST_F(MainPage, ArrowsAndScrollBarScroll) {
    const int32_t longest = 5;  // Filter Effects: 27 programs, 25 shown
    click(Row(editor->categoryList, longest));
    VykListBox* list = editor->presetList;
    ASSERT_EQ(list->maxOffset(), category(longest).count - list->visibleItems);
    const int32_t most = list->maxOffset();
    ASSERT_GE(most, 2);
    EXPECT_TRUE(editor->presetScrollbar->isActive());
    click(Centre(editor->scrollDownButton));
    EXPECT_EQ(list->scrollOffset, 1);
    EXPECT_FLOAT_EQ(editor->presetScrollbar->getValue(), 1.0f / float(most));
    click(Centre(editor->scrollUpButton));
    click(Centre(editor->scrollUpButton));
    EXPECT_EQ(list->scrollOffset, 0);
    // A click on the track below the handle jumps to the end.
    click(CPoint(314, 420));
    EXPECT_EQ(list->scrollOffset, most);
    EXPECT_EQ(editor->presetScrollbar->getValue(), 1.0f);
    // The handle dragged to the top.
    const gui::CRect bar = editor->presetScrollbar->frameRect();
    const gui::CRect handle = editor->presetScrollbar->handleRect();
    const CPoint grip(314, bar.top + handle.top + handle.height() / 2);
    press(grip);
    move(CPoint(314, grip.v - 120));
    move(CPoint(314, bar.top - 40));
    release(CPoint(314, bar.top - 40));
    EXPECT_EQ(list->scrollOffset, 0);
    EXPECT_EQ(editor->presetScrollbar->getValue(), 0.0f);
    // Just short of a step still reaches it.
    editor->presetScrollbar->setValue((1.0f - 0.02f) / float(most));
    editor->valueChanged(nullptr, editor->presetScrollbar);
    EXPECT_EQ(list->scrollOffset, 1);
    EXPECT_FLOAT_EQ(editor->presetScrollbar->getValue(), (1.0f - 0.02f) / float(most));  // not moved back

    // Selecting the last row scrolls it into view as the last one shown.
    list->setItem(category(longest).count - 1);
    EXPECT_EQ(list->scrollOffset, most);
    EXPECT_EQ(editor->presetScrollbar->getValue(), 1.0f);
    // A short category has nothing to scroll.
    click(Row(editor->categoryList, 1));
    EXPECT_FALSE(editor->presetScrollbar->isActive());
}

// The keys of the lists, as the editor's window or the host hands them over.
TEST_F(MainPage, KeysMoveTheFocusAndTheSelection) {
    struct Step {
        const char* what;
        int32_t key;
        bool fromHost;
        bool used;
        const char* focus;  // "categories", "programs" or "none"
        int32_t category;
        int32_t program;
    };
    const int32_t delay = category(2).first, chorus = category(1).first;
    const Step steps[] = {
        {"left with no focus", vst::VKEY_LEFT, true, false, "none", 0, 0},
        {"up with no focus", vst::VKEY_UP, false, false, "none", 0, 0},
        {"tab from no focus", vst::VKEY_TAB, true, true, "categories", 0, 0},
        {"tab toggles", vst::VKEY_TAB, false, true, "programs", 0, 0},
        {"tab toggles back", vst::VKEY_TAB, true, true, "categories", 0, 0},
        {"down refills only", vst::VKEY_DOWN, false, true, "categories", 1, 0},
        {"right selects row 0 and its program", vst::VKEY_RIGHT, true, true, "programs", 1, chorus},
        {"right again is not used", vst::VKEY_RIGHT, false, false, "programs", 1, chorus},
        {"up on the first row", vst::VKEY_UP, true, true, "programs", 1, chorus},
        {"down selects the next program", vst::VKEY_DOWN, false, true, "programs", 1, chorus + 1},
        {"left", vst::VKEY_LEFT, true, true, "categories", 1, chorus + 1},
        {"right with a row only moves the focus", vst::VKEY_RIGHT, false, true, "programs", 1, chorus + 1},
        {"left again", vst::VKEY_LEFT, false, true, "categories", 1, chorus + 1},
        {"down to another category", vst::VKEY_DOWN, true, true, "categories", 2, chorus + 1},
        {"tab leaves the list without a row", vst::VKEY_TAB, true, true, "programs", 2, chorus + 1},
        {"up from no row: the last", vst::VKEY_UP, false, true, "programs", 2, delay + category(2).count - 1},
    };
    for (const Step& s : steps) {
        const bool used = s.fromHost ? hostKey(s.key) : windowKey(s.key);
        EXPECT_EQ(used, s.used) << s.what;
        gui::CControl* focus = editor->getFocusedControl();
        const std::string shown = focus == editor->categoryList ? "categories"
                                  : focus == editor->presetList ? "programs"
                                                                : "none";
        EXPECT_EQ(shown, s.focus) << s.what;
        EXPECT_EQ(editor->categoryList->selectedItem, s.category) << s.what;
        EXPECT_EQ(program(), s.program) << s.what;
    }
    // The focused list's selection is black, the other's the unfocused
    // colour, whichever list has the focus.
    auto selectionPixel = [this](VykListBox* list) {
        const gui::CRect r = list->frameRect();
        const int y = r.top + (list->selectedItem - list->scrollOffset) * list->itemHeight + 1;
        return guitest::Pixel(frame, r.right - 3, y);
    };
    const uint32_t unfocused = Packed(kUnfocusedSelectionCColor);
    frame->redrawAll();
    EXPECT_EQ(selectionPixel(editor->presetList), 0x000000u);
    EXPECT_EQ(selectionPixel(editor->categoryList), unfocused);
    EXPECT_TRUE(hostKey(vst::VKEY_LEFT));
    frame->redrawAll();
    EXPECT_EQ(selectionPixel(editor->categoryList), 0x000000u);
    EXPECT_EQ(selectionPixel(editor->presetList), unfocused);
    EXPECT_TRUE(hostKey(vst::VKEY_RIGHT));
    // The selected row's light text reads well on it, and a user tells it
    // from the focused black.
    EXPECT_GE(Contrast(kSelectedTextCColor, kUnfocusedSelectionCColor), 4.5);
    EXPECT_GE(Contrast(kFocusedSelectionCColor, kUnfocusedSelectionCColor), 2.0);
    // Another control with the focus: Tab goes to the categories.
    click(Centre(editor->valueFields[0]));
    EXPECT_EQ(editor->getFocusedControl(), editor->valueFields[0]);
    EXPECT_TRUE(hostKey(vst::VKEY_TAB));
    EXPECT_EQ(editor->getFocusedControl(), editor->categoryList);

    // Alt shows the markers while held, on either path.
    EXPECT_TRUE(hostKey(vst::VKEY_ALT));
    EXPECT_EQ(editor->markersButton->getValue(), 1.0f);
    EXPECT_FALSE(windowKey(vst::VKEY_ALT));
    EXPECT_TRUE(windowKey(vst::VKEY_ALT, 0, false));
    EXPECT_EQ(editor->markersButton->getValue(), 0.0f);
    EXPECT_FALSE(hostKey(vst::VKEY_ALT, 0, false));
    // A closed editor uses no key.
    editor->close();
    EXPECT_FALSE(hostKey(vst::VKEY_TAB));
}

// On the module page the lists are out of sight: the list keys are not
// used and change nothing there; back on the main page they work again.
TEST_F(MainPage, ListKeysWaitForTheMainPage) {
    click(Row(editor->presetList, 0));
    ASSERT_EQ(editor->getFocusedControl(), editor->presetList);
    click(Centre(editor->mainPageButton));
    for (int32_t key : {vst::VKEY_DOWN, vst::VKEY_UP, vst::VKEY_LEFT, vst::VKEY_RIGHT, vst::VKEY_TAB}) {
        EXPECT_FALSE(hostKey(key)) << key;
        EXPECT_FALSE(windowKey(key)) << key;
    }
    EXPECT_EQ(program(), 0);
    EXPECT_EQ(editor->getFocusedControl(), editor->presetList);
    // Alt keeps its meaning on the module page.
    EXPECT_TRUE(hostKey(vst::VKEY_ALT));
    EXPECT_TRUE(hostKey(vst::VKEY_ALT, 0, false));
    click(Centre(editor->modulePageButton));
    EXPECT_TRUE(hostKey(vst::VKEY_DOWN));
    EXPECT_EQ(program(), 1);
}

// Alt on the main page shows and hides the markers as on the module page,
// but the module panels stay off the main page: a click there reaches the
// lists under it, not a panel's menu.
TEST_F(MainPage, AltLeavesTheModulePanelsOffTheMainPage) {
    p->setProgram(3);  // modules on, sliders linked
    editor->idle();
    auto panelControlsAttached = [this] {
        int n = 0;
        for (VykModule* panel : editor->modules) {
            for (const ModuleMenuRow& row : gModuleMenuTable) n += frame->isChild(panel->menu(row.field));
            for (const ModuleFieldRow& row : gModuleFieldTable) n += frame->isChild(panel->numberField(row.field));
            for (const ModuleButtonRow& row : gModuleButtonTable) n += frame->isChild(panel->button(row.field));
            for (int32_t l = 0; l < kNumModuleLabels; ++l) n += frame->isChild(panel->label(l));
        }
        return n;
    };
    auto bytes = [](const ourSettingsRecord& r) {
        const auto* b = reinterpret_cast<const uint8_t*>(&r);
        return std::vector<uint8_t>(b, b + sizeof r);
    };
    const std::vector<uint8_t> before = bytes(p.program());
    for (bool fromHost : {true, false}) {
        EXPECT_TRUE(fromHost ? hostKey(vst::VKEY_ALT) : windowKey(vst::VKEY_ALT));
        EXPECT_EQ(editor->markersButton->getValue(), 1.0f);
        EXPECT_TRUE(fromHost ? hostKey(vst::VKEY_ALT, 0, false) : windowKey(vst::VKEY_ALT, 0, false));
        EXPECT_EQ(editor->markersButton->getValue(), 0.0f);
        EXPECT_EQ(panelControlsAttached(), 0);
    }
    // Module 1's source menu would lie over the category list's row 1.
    gui::COptionMenu* source = editor->modules[0]->menu(kFieldWave);
    const CPoint at = Centre(source);
    ASSERT_TRUE(editor->categoryList->frameRect().pointInside(at));
    click(at);
    EXPECT_FALSE(source->isOpen());
    EXPECT_EQ(frame->getModalView(), nullptr);
    EXPECT_EQ(editor->categoryList->selectedItem, (at.v - 87) / 14);
    EXPECT_EQ(program(), 3);
    EXPECT_TRUE(bytes(p.program()) == before) << "a field of the program changed";

    // A new program on the main page attaches nothing either; the module
    // page then shows the panels, and leaving it takes them off again.
    p->setProgram(4);
    editor->idle();
    EXPECT_EQ(panelControlsAttached(), 0);
    click(Centre(editor->mainPageButton));
    const int onPage = panelControlsAttached();
    EXPECT_GT(onPage, kNumModules);
    EXPECT_TRUE(hostKey(vst::VKEY_ALT));
    EXPECT_TRUE(hostKey(vst::VKEY_ALT, 0, false));
    EXPECT_EQ(panelControlsAttached(), onPage);
    click(Centre(editor->modulePageButton));
    EXPECT_EQ(panelControlsAttached(), 0);
}

// A drag is one gesture with automation inside it; the value shows at once
// and is not echoed back. A Ctrl-click sets the default without a gesture.
TEST_F(MainPage, SliderDragsAutomateInsideOneGesture) {
    oneSlider();
    VykVerticalSliderLearnable* slider = editor->sliders[0];
    const gui::CRect r = slider->frameRect();
    p.host.edits.clear();
    press(CPoint(Centre(slider).h, r.top + 20));
    move(CPoint(Centre(slider).h, r.top + 60));
    move(CPoint(Centre(slider).h, r.bottom - 30));
    release(CPoint(Centre(slider).h, r.bottom - 30));
    ASSERT_GE(p.host.edits.size(), 4u);
    EXPECT_EQ(p.host.edits.front(), std::make_pair(int32_t(vst::audioMasterBeginEdit), int32_t(0)));
    EXPECT_EQ(p.host.edits.back(), std::make_pair(int32_t(vst::audioMasterEndEdit), int32_t(0)));
    for (size_t i = 1; i + 1 < p.host.edits.size(); ++i)
        EXPECT_EQ(p.host.edits[i], std::make_pair(int32_t(vst::audioMasterAutomate), int32_t(0)));
    EXPECT_FLOAT_EQ(p->getParameter(0), slider->getValue());
    EXPECT_EQ(Text(editor->valueFields[0]), Formatted(p.program().panel.sliderCurrent[0]));
    EXPECT_EQ(p->editorNews().take() & EditorNews::kSliderBits, 0u);

    p.host.edits.clear();
    click(Centre(slider), kLButton | gui::kControl);
    EXPECT_EQ(slider->getValue(), 0.5f);
    EXPECT_FLOAT_EQ(p.program().panel.sliderCurrent[0], 5.0f);
    EXPECT_EQ(Text(editor->valueFields[0]), "5.000");
    ASSERT_EQ(p.host.edits.size(), 1u);
    EXPECT_EQ(p.host.edits[0].first, vst::audioMasterAutomate);

    // Host automation reaches the slider at the next idle.
    p->setParameter(0, 0.25f);
    EXPECT_EQ(slider->getValue(), 0.5f);
    editor->idle();
    EXPECT_EQ(slider->getValue(), 0.25f);
    EXPECT_EQ(Text(editor->valueFields[0]), "2.500");
}

// A host that links two instances' parameters sets in the second each value
// the first tells. When the first instance's slider is dragged in its editor,
// the second instance's editor, open on the same thread, shows the value:
// one editor's own writes are not the other's.
TEST_F(MainPage, ALinkedInstancesEditorFollows) {
    struct LinkingHost {
        static intptr_t Callback(vst::AEffect* e, int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt) {
            if (opcode == vst::audioMasterAutomate && e && e->user)
                static_cast<AVyk*>(e->user)->setParameter(index, opt);
            return FakeHost::Callback(e, opcode, index, value, ptr, opt);
        }
    };
    Plugin first(44100.0f, 512, &LinkingHost::Callback);
    first->getAeffect()->user = p.fx.get();
    for (AVyk* fx : {static_cast<AVyk*>(first.fx.get()), static_cast<AVyk*>(p.fx.get())}) fx->setProgram(129);
    editor->idle();
    auto* firstEditor = new VykEditor(first.fx.get());  // the instance deletes it
    ASSERT_TRUE(firstEditor->openHeadless());
    firstEditor->idle();

    VykVerticalSliderLearnable* dragged = firstEditor->sliders[0];
    const gui::CRect r = dragged->frameRect();
    gui::CFrame* firstFrame = firstEditor->getFrame();
    firstFrame->onMouseDown(CPoint(Centre(dragged).h, r.top + 20), kLButton, 1000);
    firstFrame->onMouseMoved(CPoint(Centre(dragged).h, r.bottom - 30), kLButton);
    firstFrame->onMouseUp(CPoint(Centre(dragged).h, r.bottom - 30), 0);
    firstEditor->idle();
    ASSERT_FLOAT_EQ(p->getParameter(0), first->getParameter(0));
    editor->idle();
    EXPECT_FLOAT_EQ(editor->sliders[0]->getValue(), p->getParameter(0));
    EXPECT_EQ(Text(editor->valueFields[0]), Formatted(p.program().panel.sliderCurrent[0]));
}

// Typed values, ranges, descriptions and the comment: stored through the
// core, limited as the core and the column say, refusals put the stored
// text back.
TEST_F(MainPage, TypedFieldsStoreOrRefuse) {
    const std::string nines(300, '9');
    struct Case {
        int32_t kind;
        const char* typed;
        float value, min, max;
        const char* shown;
    };
    const Case cases[] = {
        {kTextValue, "25", 10.0f, 0.0f, 10.0f, "10.00"},
        {kTextValue, "abc", 10.0f, 0.0f, 10.0f, "10.00"},
        {kTextValue, "  3.5xyz", 3.5f, 0.0f, 10.0f, "3.500"},
        {kTextValue, "-4", 0.0f, 0.0f, 10.0f, "0.000"},
        // However far beyond the range, a value is limited to it; only NaN
        // is no value.
        {kTextValue, "inf", 10.0f, 0.0f, 10.0f, "10.00"},
        {kTextValue, "nan", 10.0f, 0.0f, 10.0f, "10.00"},
        {kTextValue, "-1e999", 0.0f, 0.0f, 10.0f, "0.000"},
        {kTextValue, "1e999", 10.0f, 0.0f, 10.0f, "10.00"},
        {kTextValue, "-infinity", 0.0f, 0.0f, 10.0f, "0.000"},
        {kTextValue, nines.c_str(), 10.0f, 0.0f, 10.0f, "10.00"},
        {kTextValue, "7", 7.0f, 0.0f, 10.0f, "7.000"},
        // An end of the range must be finite.
        {kTextMin, "20", 7.0f, 0.0f, 10.0f, "0.000"},
        {kTextMin, "-1e999", 7.0f, 0.0f, 10.0f, "0.000"},
        {kTextMin, "8", 8.0f, 8.0f, 10.0f, "8.000"},
        {kTextMax, "5", 8.0f, 8.0f, 10.0f, "10.00"},
        {kTextMax, "nan", 8.0f, 8.0f, 10.0f, "10.00"},
        {kTextMax, "1e999", 8.0f, 8.0f, 10.0f, "10.00"},
        {kTextMax, nines.c_str(), 8.0f, 8.0f, 10.0f, "10.00"},
        {kTextMax, "150", 8.0f, 8.0f, 150.0f, "150.0"},
    };
    oneSlider();
    for (const Case& c : cases) {
        gui::CTextEdit* field = c.kind == kTextValue ? static_cast<gui::CTextEdit*>(editor->valueFields[0])
                                : c.kind == kTextMin ? editor->minFields[0]
                                                     : editor->maxFields[0];
        type(field, c.typed);
        const SettingsPanel& panel = p.program().panel;
        EXPECT_FLOAT_EQ(panel.sliderCurrent[0], c.value) << c.typed;
        EXPECT_FLOAT_EQ(panel.sliderMin[0], c.min) << c.typed;
        EXPECT_FLOAT_EQ(panel.sliderMax[0], c.max) << c.typed;
        EXPECT_EQ(Text(field), c.shown) << c.typed;
        EXPECT_FLOAT_EQ(editor->sliders[0]->getValue(), p->getParameter(0)) << c.typed;
    }

    type(editor->descFields[0], std::string(40, 'd') + "x");
    EXPECT_EQ(std::string(p.program().panel.kDescS[0]), std::string(31, 'd'));
    EXPECT_EQ(Text(editor->descFields[0]), std::string(31, 'd'));
    const std::string comment(200, 'c');
    type(editor->commentField, comment);
    EXPECT_EQ(std::string(p.program().panel.kCommentS), std::string(157, 'c'));
    EXPECT_EQ(Text(editor->commentField), std::string(157, 'c'));
    // The fields themselves stop where the program does: what shows while
    // typing is what is kept.
    for (gui::CTextEdit* field :
         {static_cast<gui::CTextEdit*>(editor->descFields[0]), static_cast<gui::CTextEdit*>(editor->commentField)}) {
        doubleClick(Centre(field));
        ASSERT_TRUE(field->isEditing());
        for (char c : comment) windowKey(0, c);
        EXPECT_EQ(field->editText().size(), field == editor->commentField ? 157u : 31u);
        windowKey(vst::VKEY_ESCAPE);
    }

    // The fields of an inactive column do not open for typing.
    doubleClick(Centre(editor->valueFields[3]));
    EXPECT_FALSE(editor->valueFields[3]->isEditing());
    EXPECT_EQ(Text(editor->valueFields[3]), " ");

    // Keys the host hands over reach a field being edited.
    doubleClick(Centre(editor->valueFields[0]));
    ASSERT_TRUE(editor->valueFields[0]->isEditing());
    for (char c : std::string("9.5")) EXPECT_TRUE(hostKey(0, c));
    EXPECT_TRUE(hostKey(vst::VKEY_TAB));  // ends the edit, moves no list focus
    EXPECT_FLOAT_EQ(p.program().panel.sliderCurrent[0], 9.5f);
    EXPECT_NE(editor->getFocusedControl(), editor->categoryList);
}

// A column's number too wide for its field is its value rounded once,
// typed or moved by the host through its fractions; a maximum whose whole
// digits fit at no size shows its size.
TEST_F(MainPage, ColumnNumbersShowTheirValuesRoundedOnce) {
    oneSlider();
    gui::COffscreenContext context(frame, 10, 10);
    type(editor->maxFields[0], "3.4e38");
    type(editor->valueFields[0], "123456.461");
    SliderState slider = p->getSliderState(0);
    EXPECT_EQ(Text(editor->valueFields[0]), "123456.5");
    EXPECT_EQ(ExpectShowsItsNumber(editor->valueFields[0], &context, slider.current).text, "123456");
    const std::string max = ExpectShowsItsNumber(editor->maxFields[0], &context, slider.max).text;
    EXPECT_NE(max.find('e'), std::string::npos) << max;
    doubleClick(Centre(editor->maxFields[0]));
    ASSERT_TRUE(editor->maxFields[0]->isEditing());
    EXPECT_EQ(editor->maxFields[0]->editText().size(), 41u);  // the whole text
    windowKey(vst::VKEY_ESCAPE);

    type(editor->minFields[0], "123000");
    type(editor->maxFields[0], "123100");
    int underAHalf = 0;
    for (int step = 0; step <= 197; ++step) {
        p->setParameter(0, float(step) / 197.0f);
        editor->idle();
        slider = p->getSliderState(0);
        SCOPED_TRACE(slider.current);
        ASSERT_EQ(Text(editor->valueFields[0]), Formatted(slider.current));
        const std::string shown = ExpectShowsItsNumber(editor->valueFields[0], &context, slider.current).text;
        ASSERT_EQ(shown.find('.'), std::string::npos);  // no room for decimals
        const float fraction = slider.current - std::floor(slider.current);
        underAHalf += fraction >= 0.45f && fraction < 0.5f;
    }
    EXPECT_GT(underAHalf, 2);

    // Values with one text that round apart: each is drawn at the idle.
    for (const auto& [to, shown] :
         {std::pair{0.5047f, "123050"}, std::pair{0.5053f, "123051"}, std::pair{0.5047f, "123050"}}) {
        p->setParameter(0, to);
        EXPECT_EQ(drawnNumber(editor->valueFields[0], &context, [&] { return p->getSliderState(0).current; }), shown);
        EXPECT_EQ(Text(editor->valueFields[0]), "123050.5");
    }
}

TEST(ColumnNumbers, FormatByMagnitude) {
    // clang-format off
    const std::pair<float, const char*> cases[] = {
        {5.0f, "5.000"},        {-0.25f, "-0.250"},   {12.5f, "12.50"},   {440.0f, "440.0"},
        {9.9996f, "10.000"},    {99.996f, "100.00"},  {999.96f, "1000.0"}, {-50.0f, "-50.00"},
        {NAN, "nan"},           {INFINITY, "inf"},
    };
    // clang-format on
    for (const auto& [value, shown] : cases) {
        char text[64];
        FormatColumnNumber(value, text, sizeof text);
        EXPECT_STREQ(text, shown) << value;
    }
}

// A right click arms learning for a column; the lamps and the indicator
// follow; a control change through the host's events is learned and then
// moves the slider.
TEST_F(MainPage, RightClickLearnsAControlChange) {
    click(Centre(editor->sliders[1]), gui::kRButton);
    click(Centre(editor->sliders[3]), gui::kRButton);
    EXPECT_EQ(p->GetLearner(), 3);
    for (int32_t s = 0; s < kNumSliders; ++s) EXPECT_EQ(editor->learnLeds[s]->getValue(), s == 3 ? 0.0f : 1.0f);
    editor->idle();
    EXPECT_EQ(editor->learnIndicator->getValue(), 1.0f);
    EXPECT_EQ(editor->learnLeds[3]->getValue(), 0.0f);

    SendMidi(*p.fx, 0xB0, 21, 0);
    EXPECT_EQ(p->chunkHeader->midiCC[3], 21);
    editor->idle();
    EXPECT_EQ(editor->learnIndicator->getValue(), 0.0f);
    EXPECT_EQ(editor->learnLeds[3]->getValue(), 1.0f);
    SendMidi(*p.fx, 0xB0, 21, 127);
    editor->idle();
    EXPECT_EQ(editor->sliders[3]->getValue(), 1.0f);
    EXPECT_EQ(Text(editor->valueFields[3]), Formatted(p.program().panel.sliderMax[3]));

    // A click on the lit indicator cancels learning and the column's map.
    click(Centre(editor->sliders[3]), gui::kRButton);
    editor->idle();
    click(Centre(editor->learnIndicator));
    EXPECT_FALSE(p->IsLearning());
    EXPECT_EQ(p->chunkHeader->midiCC[3], kMidiCCNone);
    // Learning never outlives the editor.
    click(Centre(editor->sliders[2]), gui::kRButton);
    editor->close();
    EXPECT_FALSE(p->IsLearning());
}

// A clipping block lights both indicators at the next idle; a click on the
// lit one darkens the core's light and both indicators at once.
TEST_F(MainPage, ClipLightFollowsTheCore) {
    ourSettingsRecord& r = p.blank();
    r.chanOutAmp[0][0] = r.chanOutAmp[0][1] = 4.0f;
    p->setProgram(0);
    std::vector<float> loud(256, 0.9f), outL(256), outR(256);
    float* ins[2] = {loud.data(), loud.data()};
    float* outs[2] = {outL.data(), outR.data()};
    editor->idle();
    p->processReplacing(ins, outs, 256);
    ASSERT_TRUE(p->clipLightOn());
    EXPECT_EQ(editor->clipIndicator->getValue(), 0.0f);
    editor->idle();
    EXPECT_EQ(editor->clipIndicator->getValue(), 1.0f);
    EXPECT_EQ(editor->clipIndicatorMirror->getValue(), 1.0f);
    click(Centre(editor->clipIndicator));
    EXPECT_FALSE(p->clipLightOn());
    EXPECT_EQ(editor->clipIndicator->getValue(), 0.0f);
    EXPECT_EQ(editor->clipIndicatorMirror->getValue(), 0.0f);
}

// Randomize moves the sliders through the core and shows them at once; an
// undo click (right button) brings them back, a second one redoes.
TEST_F(MainPage, RandomizeAndUndo) {
    std::srand(7);
    float before[kNumSliders];
    for (int32_t s = 0; s < kNumSliders; ++s) before[s] = p->getParameter(s);
    click(Centre(editor->randomizeButton));
    float random[kNumSliders];
    int moved = 0;
    for (int32_t s = 0; s < kNumSliders; ++s) {
        random[s] = p->getParameter(s);
        moved += random[s] != before[s];
        EXPECT_FLOAT_EQ(editor->sliders[s]->isActive() ? editor->sliders[s]->getValue() : random[s], random[s]);
    }
    EXPECT_GE(moved, 1);
    click(Centre(editor->randomizeButton), gui::kRButton);
    for (int32_t s = 0; s < kNumSliders; ++s) {
        EXPECT_FLOAT_EQ(p->getParameter(s), before[s]) << s;
        if (editor->sliders[s]->isActive()) {
            EXPECT_FLOAT_EQ(editor->sliders[s]->getValue(), before[s]);
        }
    }
    click(Centre(editor->randomizeButton), gui::kRButton);
    for (int32_t s = 0; s < kNumSliders; ++s) EXPECT_FLOAT_EQ(p->getParameter(s), random[s]) << s;
}

// The page buttons switch pages; closing on either page leaves nothing
// behind, and the next open starts on the main page.
TEST_F(MainPage, PagesSwitchAndCloseOnEitherPage) {
    gui::CBitmap* image = editor->pageBitmap(kImageSmallButton);
    image->remember();
    for (int round = 0; round < 3; ++round) {
        click(Centre(editor->mainPageButton));
        EXPECT_FALSE(editor->isMainPageShown());
        EXPECT_FALSE(editor->mainPage->isAttached());
        EXPECT_TRUE(frame->isChild(editor->markersButton));
        EXPECT_TRUE(frame->isChild(editor->tempoSyncMirror));
        EXPECT_TRUE(frame->isChild(editor->clipIndicatorMirror));
        EXPECT_EQ(frame->getBackground(), editor->pageBitmap(kImageModulePageBackground));
        EXPECT_EQ(editor->modulePageButton->getValue(), 1.0f);
        EXPECT_EQ(editor->mainPageButton->getValue(), 1.0f);
        if (round == 1) {
            editor->close();
            reopen();
            EXPECT_TRUE(editor->isMainPageShown());
            EXPECT_EQ(editor->mainPageButton->getValue(), 0.0f);
            continue;
        }
        click(Centre(editor->modulePageButton));
        EXPECT_TRUE(editor->isMainPageShown());
        EXPECT_TRUE(frame->isChild(editor->mainPage));
        EXPECT_FALSE(editor->markersButton->isAttached());
        EXPECT_EQ(editor->modulePageButton->getValue(), 0.0f);
        EXPECT_EQ(editor->mainPageButton->getValue(), 0.0f);
    }
    // The tempo-sync mirror switches the core and both buttons.
    click(Centre(editor->mainPageButton));
    click(Centre(editor->tempoSyncMirror));
    EXPECT_TRUE(p->getTempoSync());
    EXPECT_EQ(editor->tempoSyncButton->getValue(), 1.0f);
    click(Centre(editor->modulePageButton));
    click(Centre(editor->tempoSyncButton));
    EXPECT_FALSE(p->getTempoSync());
    EXPECT_EQ(editor->tempoSyncMirror->getValue(), 0.0f);
    editor->close();
    // Every control that drew with the image has let it go.
    EXPECT_EQ(image->getNbReference(), 1);
    image->forget();
}

// The import button opens the legacy chooser over the page; closing the
// editor closes it.
TEST_F(MainPage, TheImportButtonOpensTheChooser) {
    click(Centre(editor->oldPresetButton));
    EXPECT_TRUE(editor->oldPresetChooser().isOpen());
    EXPECT_EQ(frame->getModalView(), editor->oldPresetChooser().view());
    editor->close();
    EXPECT_FALSE(editor->oldPresetChooser().isOpen());
}

// A chunk saved with SYNC on brings the switch back with it: both buttons
// show it, and SYNC off then gives the program its own rate and slider.
TEST_F(MainPage, ARestoredChunkBringsItsSyncSwitch) {
    p->setProgram(129);
    editor->idle();
    const float hz = p.program().freq[0];
    const std::string desc = Text(editor->descFields[0]);
    click(Centre(editor->tempoSyncButton));
    void* data = nullptr;
    const int32_t size = p->getChunk(&data, true);
    const std::vector<uint8_t> chunk(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    click(Centre(editor->tempoSyncButton));
    p->setProgram(3);
    editor->idle();
    ASSERT_EQ(editor->tempoSyncButton->getValue(), 0.0f);

    ASSERT_EQ(p->setChunk(const_cast<uint8_t*>(chunk.data()), size, true), 1);
    editor->idle();
    EXPECT_EQ(editor->tempoSyncButton->getValue(), 1.0f);
    EXPECT_EQ(editor->tempoSyncMirror->getValue(), 1.0f);
    EXPECT_EQ(Text(editor->descFields[0]), "x Host Tempo");
    click(Centre(editor->tempoSyncButton));
    EXPECT_FALSE(p->getTempoSync());
    EXPECT_EQ(p.program().freq[0], hz);
    EXPECT_EQ(Text(editor->descFields[0]), desc);
}

// With the host at 90 BPM, SYNC on "Flange 1" puts its oscillator on a
// quarter of 90's beat, and the slider on it counts in 90's tempo.
TEST_F(MainPage, SyncCountsInTheHostsTempo) {
    p->setProgram(129);
    p.host.answersTime = true;
    p.host.timeInfo.tempo = 90;
    p.block();
    editor->idle();
    click(Centre(editor->tempoSyncButton));
    ASSERT_TRUE(p->getTempoSync());
    EXPECT_FLOAT_EQ(p.program().freq[0], 0.375f);
    EXPECT_EQ(Text(editor->valueFields[0]), Formatted(0.25f));
    EXPECT_EQ(Text(editor->maxFields[0]), Formatted(1.0f * 60.0f / 90.0f));
    EXPECT_EQ(Text(editor->descFields[0]), "x Host Tempo");
}

// ---- Pictures of the page ----------------------------------------------------------

// The page drawn as the editor draws it, checked against its layout and its
// images, whatever the controls think of themselves. Each picture is kept
// in the build folder for review too.
class PagePicture : public MainPage {
protected:
    using Rect = layout::Rect;

    gui::CBitmap* image(ImageId id) { return editor->pageBitmap(id); }
    layout::Size size(ImageId id) {
        gui::CBitmap* b = image(id);
        return {int32_t(b->getWidth()), int32_t(b->getHeight())};
    }
    static gui::CRect Kit(const Rect& r) { return gui::CRect(r.left, r.top, r.right, r.bottom); }
    // Pixels of `box` that differ from `id` laid from its point `from`.
    int differing(const Rect& box, ImageId id, layout::Point from, const Rect& skip = {}) {
        return guitest::Differing(frame, Kit(box), image(id)->getSurface(), CPoint(from.x, from.y), Kit(skip));
    }
    // The bare page: what a control that is not drawn leaves.
    int bare(const Rect& box, const Rect& skip = {}) {
        return differing(box, kImageMainPageBackground, box.topLeft(), skip);
    }
    // What is drawn over image `id` (from its top left) in `box`: how many
    // pixels, and the darkest of them by its brightest channel.
    struct Ink {
        int pixels = 0;
        int darkest = 255;
    };
    Ink ink(const Rect& box, ImageId id) {
        cairo_surface_t* back = image(id)->getSurface();
        cairo_surface_flush(back);
        const unsigned char* data = cairo_image_surface_get_data(back);
        const int stride = cairo_image_surface_get_stride(back);
        Ink found;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) {
                const uint32_t c = guitest::Pixel(frame, x, y);
                const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y - box.top) * size_t(stride));
                if (c == (row[x - box.left] & 0xFFFFFF)) continue;
                ++found.pixels;
                found.darkest = std::min<int>(found.darkest, int(std::max({c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF})));
            }
        return found;
    }

    void draw(const std::string& name) {
        editor->idle();
        frame->redrawAll();
        const std::string dir = VYK_PAGE_REVIEW_DIR;
        std::filesystem::create_directories(dir);
        const std::string path = dir + "/main-page-" + name + ".png";
        EXPECT_TRUE(frame->writePng(path.c_str())) << path;
    }

    // Each column as the current program has it: a used slider shows the
    // strip's image nearest 42 x its value, its lamp over the strip's top,
    // and its four fields on their own images with black text; an unused
    // one leaves the bare page everywhere but its lamp. The lamp of the
    // column that learns is lit, every other one dark.
    void checkColumns() {
        using namespace layout;
        const int32_t learner = p->GetLearner();
        for (int32_t i = 0; i < kNumSliders; ++i) {
            SCOPED_TRACE("column " + std::to_string(i));
            const bool used = p->IsSliderActive(i);
            const Rect strip = ColumnSlider(i, size(kImageTube));
            const Rect lamp = ColumnLamp(i, size(kImageLearnLamp));
            EXPECT_EQ(differing(lamp, kImageLearnLamp, {0, i == learner ? 0 : lamp.height()}), 0);
            if (used) {
                const int32_t shown =
                    std::min<int32_t>(kSliderFrames - 1, int32_t(std::lround(kSliderFrames * p->getParameter(i))));
                EXPECT_EQ(differing(strip, kImageTube, {strip.width() * shown, 0}, lamp), 0) << "frame " << shown;
            } else {
                EXPECT_EQ(bare(strip, lamp), 0);
            }
            const std::pair<ImageId, int32_t> fields[] = {{kImageMaxBack, kMaxFieldY},
                                                          {kImageValueBack, kValueFieldY},
                                                          {kImageMinBack, kMinFieldY},
                                                          {kImageUnitsBack, kDescFieldY}};
            for (const auto& [id, top] : fields) {
                SCOPED_TRACE("field " + std::to_string(id));
                const Rect field = ColumnField(i, top, size(id));
                if (!used) {
                    EXPECT_EQ(bare(field), 0);
                    continue;
                }
                // A text in black on the field's image. The strokes of a
                // 9-pixel Helvetica-width font are under a pixel wide and
                // cover no pixel whole: black text comes out below a quarter
                // of full brightness, where grey text (127) cannot reach.
                const Ink text = ink(field, id);
                EXPECT_GT(text.pixels, 10);
                EXPECT_LT(text.pixels, field.width() * field.height() / 2);
                EXPECT_LT(text.darkest, 64);
            }
        }
    }
};

// Programs of several shapes drawn one after the other, as the host
// changes them: all seven sliders used; four (the last three columns go
// bare); column C learning; tempo sync on at the host's 90 BPM.
TEST_F(PagePicture, ColumnsShowEachSlidersState) {
    p->setProgram(5);  // "Boings 2": seven sliders
    draw("005-seven-sliders");
    checkColumns();

    p->setProgram(0);  // "Alpha Double": four
    draw("000-four-sliders");
    checkColumns();

    click(Centre(editor->sliders[2]), gui::kRButton);
    ASSERT_EQ(p->GetLearner(), 2);
    draw("000-learning-c");
    checkColumns();
    click(Centre(editor->sliders[2]), gui::kRButton);
    ASSERT_EQ(p->GetLearner(), -1);

    p->setProgram(129);  // "Flange 1", synced to the host's tempo
    p.host.answersTime = true;
    p.host.timeInfo.tempo = 90;
    p.block();
    click(Centre(editor->tempoSyncButton));
    ASSERT_TRUE(p->getTempoSync());
    draw("129-synced-at-90");
    checkColumns();
    const Rect sync = layout::Stacked(layout::kTempoSyncAt, size(kImageSmallButton), layout::kButtonFrames);
    EXPECT_EQ(differing(sync, kImageSmallButton, {0, sync.height()}), 0);  // lit
}

// Programs of several categories.
TEST_F(PagePicture, ProgramsOfSeveralCategories) {
    for (int32_t program : {40, 84, 130, 236, 301, 352}) {
        SCOPED_TRACE(program);
        p->setProgram(program);
        char name[16];
        std::snprintf(name, sizeof name, "%03d", int(program));
        draw(name);
        checkColumns();
    }
}

// The selected rows of both lists, filled to the right end in the colour
// of the focus, with their text in the selection's light colour; the about
// image over the page after a click on its box, and the page as it was
// after the next click.
TEST_F(PagePicture, ListsAndAboutBox) {
    p->setProgram(40);
    // The current program's rows: its category, and its place in it.
    const int32_t category = p->GetPresetCategoryIndex();
    const int32_t row = program() - this->category(category).first;
    auto checkSelection = [&](const VykListBox* list, const layout::Rect& place, const gui::CColor& fill) {
        SCOPED_TRACE(list == editor->categoryList ? "categories" : "programs");
        const int32_t selected = list == editor->categoryList ? category : row;
        const layout::Rect shown = layout::ListRow(place, selected - list->scrollOffset);
        const int right = shown.right - 3, middle = (shown.top + shown.bottom) / 2;
        EXPECT_EQ(guitest::Pixel(frame, right, middle), Packed(fill));
        EXPECT_NE(guitest::Pixel(frame, right, middle - layout::kListRowHeight), Packed(fill));
        EXPECT_NE(guitest::Pixel(frame, right, middle + layout::kListRowHeight), Packed(fill));
        // The text's pixels are the light blue blended into the fill: the
        // strokes of a 10-pixel Helvetica-width font, under a pixel wide,
        // cover few pixels whole, so a text pixel is one at least halfway
        // from the fill to the light blue in every channel.
        int light = 0;
        const gui::CColor& ink = kSelectedTextCColor;
        for (int y = shown.top; y < shown.bottom; ++y)
            for (int x = shown.left; x < right; ++x) {
                const uint32_t c = guitest::Pixel(frame, x, y);
                auto halfway = [](int channel, int from, int to) { return 2 * (channel - from) >= to - from; };
                light += halfway(c >> 16 & 0xFF, fill.red, ink.red) && halfway(c >> 8 & 0xFF, fill.green, ink.green) &&
                         halfway(c & 0xFF, fill.blue, ink.blue);
            }
        EXPECT_GT(light, 10);
    };
    draw("040-lists");
    checkSelection(editor->categoryList, layout::kCategoryList, kUnfocusedSelectionCColor);
    checkSelection(editor->presetList, layout::kProgramList, kUnfocusedSelectionCColor);
    const layout::Rect whole{0, 0, size(kImageMainBackground).w, size(kImageMainBackground).h};
    cairo_surface_t* before =
        cairo_surface_create_similar_image(frame->getImage(), CAIRO_FORMAT_ARGB32, whole.right, whole.bottom);
    cairo_t* cr = cairo_create(before);
    cairo_set_source_surface(cr, frame->getImage(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    const layout::Point box = layout::kAboutBox.centre();
    click(CPoint(box.x, box.y));
    draw("about-shown");
    const layout::Rect about = layout::AboutImage(size(kImageMainBackground), size(kImageAboutBox));
    EXPECT_EQ(differing(about, kImageAboutBox, {0, 0}), 0);
    click(CPoint(10, 10));
    editor->idle();  // what the box covered, drawn again
    EXPECT_EQ(guitest::Differing(frame, Kit(whole), before, CPoint()), 0);
    cairo_surface_destroy(before);
    click(Row(editor->categoryList, editor->categoryList->selectedItem));
    draw("040-focus-categories");
    checkSelection(editor->categoryList, layout::kCategoryList, kFocusedSelectionCColor);
    checkSelection(editor->presetList, layout::kProgramList, kUnfocusedSelectionCColor);
    EXPECT_TRUE(hostKey(vst::VKEY_TAB));
    draw("040-focus-programs");
    checkSelection(editor->categoryList, layout::kCategoryList, kUnfocusedSelectionCColor);
    checkSelection(editor->presetList, layout::kProgramList, kFocusedSelectionCColor);
}

// `text` without its blanks (any the wrap rule breaks at).
std::string Letters(std::string text) {
    text.erase(
        std::remove_if(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
        text.end());
    return text;
}

// Every factory program's texts as the page draws them, measured with the
// kit's own text widths: the notes and the slider descriptions whole, each
// line inside its field, at no smaller a size than the fields take; the
// columns' numbers inside their fields, each the number it holds to the
// digits shown; every category and program name whole, or ending in an
// ellipsis, inside its list.
TEST_F(PagePicture, EveryFactoryTextIsShownWhole) {
    gui::COffscreenContext context(frame, 10, 10);
    auto width = [&](const std::string& text, int32_t font, gui::CCoord size) {
        context.setFont(font, size);
        return context.utf8Width(text);
    };
    auto checkWrapped = [&](const VykTextEditWrap* field) {
        SCOPED_TRACE(field->getText());
        const WrapLayout layout = field->layOut(&context);
        EXPECT_GE(layout.fontSize, kSmallestFontSize);
        EXPECT_LE(layout.lines.size(), size_t(field->getLines()));
        const gui::CRect box = field->frameRect();
        std::string drawn;
        for (const WrapLayout::Line& line : layout.lines) {
            SCOPED_TRACE(line.text);
            // Across: no wider than the room, centred inside the field's edge.
            EXPECT_LE(width(line.text, field->getFont(), layout.fontSize), field->lineRoom());
            EXPECT_EQ(line.rect.left, box.left + 1);
            EXPECT_EQ(line.rect.right, box.right - 1);
            // Down: the font's height, centred in the line, inside the edge.
            const double height = context.fontHeight();
            const double top = line.rect.top + (line.rect.height() - height) / 2.0;
            EXPECT_GE(top, box.top + 1);
            EXPECT_LE(top + height, box.bottom - 1);
            drawn += line.text;
        }
        EXPECT_EQ(Letters(drawn), Letters(gui::DisplayText(field->getText())));
    };
    auto checkNumber = [&](VykTextEdit* field, float held) {
        if (field->isActive()) ExpectShowsItsNumber(field, &context, held);
    };
    for (int32_t program = 0; program < kNumPrograms; ++program) {
        SCOPED_TRACE(program);
        p->setProgram(program);
        editor->idle();
        for (int32_t s = 0; s < kNumSliders; ++s) {
            if (!editor->descFields[s]->isActive()) continue;
            checkWrapped(editor->descFields[s]);
            const SliderState slider = p->getSliderState(s);
            checkNumber(editor->valueFields[s], slider.current);
            checkNumber(editor->minFields[s], slider.min);
            checkNumber(editor->maxFields[s], slider.max);
        }
        checkWrapped(editor->commentField);
    }

    auto checkName = [&](const VykListBox* list, int32_t row) {
        const std::string whole = gui::DisplayText(list->getItemText(row));
        const std::string shown = list->shownText(&context, row);
        EXPECT_LE(context.utf8Width(shown), list->textRoom()) << whole;
        if (shown == whole) return;
        const size_t kept = shown.size() - std::strlen(gui::kEllipsis);
        EXPECT_EQ(shown.substr(kept), gui::kEllipsis) << whole;
        EXPECT_EQ(whole.compare(0, kept, shown, 0, kept), 0) << shown;
    };
    for (int32_t c = 0; c < kNumCategories; ++c) {
        SCOPED_TRACE(category(c).categoryName);
        checkName(editor->categoryList, c);
        click(Row(editor->categoryList, c));
        ASSERT_EQ(editor->presetList->itemCount, category(c).count);
        for (int32_t row = 0; row < category(c).count; ++row) checkName(editor->presetList, row);
    }
}

}  // namespace
}  // namespace vyk::test
