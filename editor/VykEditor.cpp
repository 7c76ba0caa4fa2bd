// The editor object: its window, what open builds on the two pages, close,
// idle with the core's news, the page switches, the dispatch of control
// changes and the message boxes.
#include "editor/VykEditor.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "core/AVyk.h"
#include "core/InternalHooks.h"
#include "core/Numeric.h"
#include "editor/BuiltinImages.h"
#include "editor/EditorBitmaps.h"
#include "editor/EditorText.h"
#include "editor/LaunchWebPage.h"
#include "editor/LegacyFileChooser.h"
#include "editor/ModalBoxes.h"
#include "editor/VykButtons.h"
#include "editor/VykLabels.h"
#include "editor/VykListBox.h"
#include "editor/VykModule.h"
#include "editor/VykSlider.h"
#include "editor/VykTextEdit.h"

namespace vyk {

using gui::CCoord;
using gui::CPoint;
using gui::CRect;

namespace {

constexpr int16_t kFallbackWidth = 732;
constexpr int16_t kFallbackHeight = 462;
constexpr gui::CColor kProgramListBack{238, 238, 238, 255};

CCoord Width(const gui::CBitmap* b) { return b ? b->getWidth() : 0; }
CCoord Height(const gui::CBitmap* b) { return b ? b->getHeight() : 0; }

// A text field of the slider columns or the comment, as open sets them up.
template <typename Field>
void SetUpField(Field* field, int32_t font, gui::CHoriTxtAlign align) {
    field->setFont(font);
    field->setFontColor(gui::kBlackCColor);
    field->setHoriAlign(align);
    field->setBackColor(gui::kWhiteCColor);
}

void SetUpList(VykListBox* list) {
    list->setFont(gui::kNormalFontSmall);
    list->setHoriAlign(gui::kLeftText);
    list->setFontColor(gui::kBlackCColor);
    list->setSelectionBackColor(kUnfocusedSelectionCColor);
    list->setSelectionFontColor(kSelectedTextCColor);
    list->setItemHeight(14);
    list->setTextInset(CPoint(4, 3));
}

// Releases a view the editor holds while it is not in any container.
template <typename View>
void ForgetDetached(View*& view) {
    if (view && !view->isAttached()) view->forget();
    view = nullptr;
}

}  // namespace

VykEditor::VykEditor(AVyk* effect)
    : gui::AEffGUIEditor(effect),
      plugin(effect),
      modalBoxes_(std::make_unique<ModalBoxes>(this)),
      oldPresetDialog(std::make_unique<OldPresetChooser>(
          this,
          [this](const char* path) {
              UserEdit edit(*this);
              EditorNews::WriterScope own;
              return plugin->LoadOldPresetFile(path);
          },
          [this]() -> MessageBoxes& { return messageBoxes(); })) {
    InstallEditorResources();
    // The window is as large as the main image, 732 x 462 without it. The
    // drawn image's size is known without drawing it: drawing here would start
    // the font machinery in every process that only scans or renders.
    gui::CBitmap* background = new gui::CBitmap();
    const bool own = background->loadFromUserFile(128);
    rect.top = rect.left = 0;
    rect.right = int16_t(std::min<CCoord>(own ? background->getWidth() : kBuiltinPageWidth, INT16_MAX));
    rect.bottom = int16_t(std::min<CCoord>(own ? background->getHeight() : kBuiltinPageHeight, INT16_MAX));
    if (rect.right < 1) rect.right = kFallbackWidth;
    if (rect.bottom < 1) rect.bottom = kFallbackHeight;
    background->forget();
    SetFocusedItem(nullptr);
}

VykEditor::~VykEditor() {
    if (isOpen()) close();
}

gui::CBitmap* VykEditor::pageBitmap(int32_t id) const {
    for (int32_t i = 0; i < kNumPageBitmaps; ++i)
        if (kPageBitmapIds[i] == id) return pageBitmaps[i];
    return nullptr;
}

bool VykEditor::live() const { return frame && frame->isOpen(); }

// ---- open and close -----------------------------------------------------------

bool VykEditor::open(void* window) {
    if (!gui::AEffGUIEditor::open(window)) return false;
    // What the core raised before this open is in what the pages read now.
    plugin->editorNews().take();
    plugin->setEditorShown(true);
    forgetCautionAnswers();
    for (int32_t i = 0; i < kNumPageBitmaps; ++i)
        if (!pageBitmaps[i]) pageBitmaps[i] = new gui::CBitmap(kPageBitmapIds[i]);

    gui::CBitmap* background = pageBitmap(128);
    frame = new gui::CFrame(CRect(0, 0, Width(background), Height(background)), window, this);
    frame->setBackground(background);
    gui::CBitmap* pageBack = pageBitmap(146);
    mainPage = new gui::CViewContainer(CRect(0, 0, Width(pageBack), Height(pageBack)), frame, pageBack);
    buildMainPage();

    for (int32_t i = 0; i < kNumModuleLabels; ++i) labelBitmaps[i] = new gui::CBitmap(gModuleLabelTable[i].bitmapId);
    for (int32_t i = 0; i < kNumPanelBitmaps; ++i) panelBitmaps[i] = new gui::CBitmap(gModuleBitmapTable[i]);
    for (int32_t m = 0; m < kNumModules; ++m) {
        const CPoint at(9 + 179 * (m % 4), m < 4 ? 77 : 269);
        modules[m] = new VykModule(CRect(at, 179, 205), this, kTagModuleBase + 100 * m, m, frame, at, labelBitmaps,
                                   panelBitmaps);
    }
    buildIndicators();
    frame->addView(mainPage);

    SetFocusedItem(nullptr);
    mainPageShown = true;
    // Open goes on without the main image; the warning comes once there is
    // a frame to show it over (one too small for a box gets a line on
    // standard error instead).
    if (Width(background) == 0 || Height(background) == 0) NotEnoughMemoryWarning();
    return true;
}

void VykEditor::buildMainPage() {
    gui::CBitmap* const back = pageBitmap(128);
    gui::CBitmap* const tube = pageBitmap(129);
    for (int32_t i = 0; i < kNumSliders; ++i) {
        const CCoord dx = 50 * i;
        const bool active = plugin->IsSliderActive(i);

        const CCoord top = 151, bottom = 151 + Height(tube);
        auto* slider = new VykVerticalSliderLearnable(CRect(384 + dx, top, 384 + dx + Width(tube) / 42, bottom), this,
                                                      i, top, bottom, nullptr, tube, 42, CPoint(0, 0),
                                                      gui::CVerticalSlider::kBottom);
        slider->setValue(plugin->getParameter(i));
        slider->setBackdrop(back);
        slider->setActive(active);
        mainPage->addView(sliders[i] = slider);

        gui::CBitmap* lampImage = pageBitmap(189);
        learnLeds[i] = new VykLabel(CRect(383 + dx, 146, 383 + dx + Width(lampImage), 146 + Height(lampImage) / 2),
                                    lampImage, 2);
        learnLeds[i]->setValue(1.0f);
        mainPage->addView(learnLeds[i]);

        auto numberField = [&](int32_t id, CCoord y) {
            gui::CBitmap* image = pageBitmap(id);
            auto* field = new VykTextEdit(CRect(372 + dx, y, 372 + dx + Width(image), y + Height(image)), this, i,
                                          image, nullptr, gui::kDoubleClickStyle);
            SetUpField(field, gui::kNormalFontSmall, gui::kCenterText);
            field->setActive(active);
            mainPage->addView(field);
            return field;
        };
        valueFields[i] = numberField(131, 115);
        updateDisplayText(kTextValue, i);
        minFields[i] = numberField(132, 334);
        updateDisplayText(kTextMin, i);
        maxFields[i] = numberField(133, 84);
        updateDisplayText(kTextMax, i);

        gui::CBitmap* descImage = pageBitmap(134);
        auto* desc = new VykTextEditWrap(CRect(372 + dx, 365, 372 + dx + Width(descImage), 365 + Height(descImage)),
                                         this, i, 2, descImage, nullptr, gui::kDoubleClickStyle);
        SetUpField(desc, gui::kNormalFontSmaller, gui::kCenterText);
        desc->setMaxLength(int32_t(kDescChars));
        desc->setActive(active);
        mainPage->addView(descFields[i] = desc);
        updateDisplayText(kTextDesc, i);
    }

    categoryList = new VykListBox(CRect(24, 87, 141, 443), this, kTagCategoryList, kNumCategories, back);
    categoryList->setBackOffset(CPoint(24, 87));
    SetUpList(categoryList);
    for (int32_t c = 0; c < kNumCategories; ++c) categoryList->setItemText(c, category(c).categoryName);
    categoryList->setItem(plugin->GetPresetCategoryIndex());
    mainPage->addView(categoryList);

    presetList = new VykListBox(CRect(160, 87, 306, 439), this, kTagProgramList, 0, back);
    presetList->setBackOffset(CPoint(160, 87));
    SetUpList(presetList);
    presetList->setBackColor(kProgramListBack);
    mainPage->addView(presetList);

    gui::CBitmap* up = pageBitmap(136);
    scrollUpButton = new VykKickButton(CRect(308, 86, 308 + Width(up), 86 + Height(up) / 2), this, kTagScrollUp,
                                       Height(up) / 2, up, CPoint(0, 0));
    mainPage->addView(scrollUpButton);
    gui::CBitmap* down = pageBitmap(137);
    scrollDownButton = new VykKickButton(CRect(308, 433, 308 + Width(down), 433 + Height(down) / 2), this,
                                         kTagScrollDown, Height(down) / 2, down, CPoint(0, 0));
    mainPage->addView(scrollDownButton);
    gui::CBitmap* handle = pageBitmap(138);
    presetScrollbar = new VykVerticalSliderLearnable(CRect(310, 94, 319, 432), this, kTagScrollBar, 94,
                                                     432 - Height(handle), handle, nullptr, 1, CPoint(0, 0),
                                                     gui::CVerticalSlider::kTop);
    presetScrollbar->setBackdrop(back);
    presetScrollbar->setPageJump(true);
    mainPage->addView(presetScrollbar);
    updatePresetList();

    commentField = new VykTextEditWrap(CRect(376, 408, 716, 438), this, kTagComment, 2, back, nullptr,
                                       gui::kDoubleClickStyle);
    commentField->setBackOffset(CPoint(376, 408));
    SetUpField(commentField, gui::kNormalFontSmall, gui::kCenterText);
    commentField->setMaxLength(int32_t(kCommentChars));
    mainPage->addView(commentField);
    updateDisplayText(kTextComment, 0);

    gui::CBitmap* small = pageBitmap(188);
    const CCoord smallH = Height(small) / 2;
    randomizeButton = new VykRandomizeKickButton(CRect(322, 23, 322 + Width(small), 23 + smallH), this,
                                                 kTagRandomize, smallH, small, CPoint(0, 0));
    mainPage->addView(randomizeButton);
    // Both tempo-sync buttons show the core's switch from the start.
    const float synced = plugin->getTempoSync() ? 1.0f : 0.0f;
    const CRect syncRect(277, 23, 277 + Width(small), 23 + smallH);
    tempoSyncButton = new gui::COnOffButton(syncRect, this, kTagTempoSync, small, 0);
    tempoSyncButton->setValue(synced);
    mainPage->addView(tempoSyncButton);
    tempoSyncMirror = new gui::COnOffButton(syncRect, this, kTagTempoSync, small, 0);
    tempoSyncMirror->setValue(synced);

    gui::CBitmap* pageKey = pageBitmap(148);
    const CRect pageRect(368, 25, 368 + Width(pageKey), 25 + Height(pageKey) / 2);
    mainPageButton = new gui::COnOffButton(pageRect, this, kTagShowModulePage, pageKey, 0);
    mainPage->addView(mainPageButton);
    // Under the main page until the main page leaves the frame.
    modulePageButton = new gui::COnOffButton(pageRect, this, kTagShowMainPage, pageKey, 0);
    frame->addView(modulePageButton);
    markersButton = new gui::COnOffButton(CRect(119, 23, 119 + Width(small), 23 + smallH), this, kTagMarkers, small, 0);

    gui::CBitmap* about = pageBitmap(139);
    const CCoord aboutLeft = (Width(pageBitmap(128)) - Width(about)) / 2 + 30;
    const CCoord aboutTop = (Height(pageBitmap(128)) - Height(about)) / 2;
    aboutBox = new VykSplashScreen(CRect(530, 22, 640, 69), this, kTagAboutBox, about,
                                   CRect(aboutLeft, aboutTop, aboutLeft + Width(about), aboutTop + Height(about)),
                                   CPoint(0, 0), CRect(13, 76, 218, 89), kHomePageUrl);
    mainPage->addView(aboutBox);

    // The legacy chooser's button sits in the free corner of the top bar.
    gui::CBitmap* import = pageBitmap(141);
    oldPresetButton = new VykKickButton(CRect(24, 23, 24 + Width(import), 23 + Height(import) / 2), this,
                                        kTagOldPresetChooser, Height(import) / 2, import, CPoint(0, 0));
    mainPage->addView(oldPresetButton);
}

void VykEditor::buildIndicators() {
    gui::CBitmap* midi = pageBitmap(135);
    learnIndicator = new VykOnOffButtonSemiHidden(CRect(415, 23, 415 + Width(midi), 23 + Height(midi) / 3), this,
                                                  kTagLearnIndicator, midi);
    mainPage->addView(learnIndicator);
    // Both clip indicators show the core's light from the start.
    gui::CBitmap* clip = pageBitmap(140);
    const CRect clipRect(705, 61, 705 + Width(clip), 61 + Height(clip) / 2);
    const float lit = plugin->clipLightOn() ? 1.0f : 0.0f;
    clipIndicator = new VykOffButton(clipRect, this, kTagClipIndicator, clip);
    clipIndicator->setValue(lit);
    mainPage->addView(clipIndicator);
    clipIndicatorMirror = new VykOffButton(clipRect, this, kTagClipIndicator, clip);
    clipIndicatorMirror->setValue(lit);
}

void VykEditor::close() {
    plugin->setEditorShown(false);
    // A question still up goes unanswered: nothing it was asked for happens.
    modalBoxes_->dropAll();
    if (boxes_) boxes_->dropAll();
    mainPageShown = false;
    // The views that are out of the frame now are the editor's to destroy;
    // the frame destroys the others.
    ForgetDetached(mainPage);
    ForgetDetached(tempoSyncMirror);
    ForgetDetached(markersButton);
    ForgetDetached(clipIndicatorMirror);
    gui::AEffGUIEditor::close();

    for (int32_t i = 0; i < kNumSliders; ++i) {
        sliders[i] = nullptr;
        learnLeds[i] = nullptr;
        valueFields[i] = minFields[i] = maxFields[i] = nullptr;
        descFields[i] = nullptr;
    }
    categoryList = presetList = nullptr;
    scrollUpButton = scrollDownButton = oldPresetButton = nullptr;
    presetScrollbar = nullptr;
    randomizeButton = nullptr;
    commentField = nullptr;
    learnIndicator = nullptr;
    aboutBox = nullptr;
    mainPageButton = tempoSyncButton = modulePageButton = nullptr;
    clipIndicator = nullptr;
    focusedControl = nullptr;

    plugin->SetLearning(false);
    auto release = [](gui::CBitmap*& bitmap) {
        if (bitmap) bitmap->forget();
        bitmap = nullptr;
    };
    for (gui::CBitmap*& bitmap : pageBitmaps) release(bitmap);
    for (gui::CBitmap*& bitmap : labelBitmaps) release(bitmap);
    for (gui::CBitmap*& bitmap : panelBitmaps) release(bitmap);
    for (VykModule*& module : modules) {
        delete module;
        module = nullptr;
    }
    OldPresetFileOpenDialogFinished();
}

// ---- idle and the core's news -----------------------------------------------------

void VykEditor::idle() {
    if (live()) {
        applyNews(plugin->editorNews().take());
        keepLearnLampsInStep();
    }
    // A program that MIDI selected on another thread is the host's news too.
    plugin->FlushHostDisplayUpdate();
    // The window's input: the user's edits.
    UserEdit edit(*this);
    gui::AEffGUIEditor::idle();
}

void VykEditor::applyNews(uint32_t news) {
    if (!news || !live()) return;
    if (news & EditorNews::kProgram) {
        updateNewProgram();
    } else {
        for (int32_t s = 0; s < kNumSliders; ++s)
            if (news & EditorNews::SliderBit(s)) setParameter(s, plugin->getParameter(s));
        if (!mainPageShown) showSliderFields(news & EditorNews::kSliderBits);
    }
    if ((news & EditorNews::kProgramName) && presetList) {
        const int32_t c = categoryList ? categoryList->selectedItem : -1;
        if (c >= 0) {
            const PresetCategory entry = category(c);
            char name[kNameLen];
            for (int32_t r = 0; r < presetList->itemCount; ++r)
                if (plugin->getProgramNameWhole(entry.first + r, name, sizeof name))
                    updateProgramName(entry.first + r, name);
        }
    }
    if (news & EditorNews::kClip) setClipLight(plugin->clipLightOn() ? 1 : 0);
    // A new host tempo: what shows in tempo units is read again (a new
    // program above has read everything already).
    if ((news & EditorNews::kTempo) && !(news & EditorNews::kProgram)) {
        if (!mainPageShown) updateActivePanelControls();
        arrangeSliders();
    }
}

void VykEditor::applyPendingNews() {
    if (live()) applyNews(plugin->editorNews().take());
}

VykEditor::HostFacing VykEditor::hostFacing() const {
    HostFacing facing;
    facing.programChanges = plugin->editorNews().programArrivals();
    facing.texts = plugin->getParameterTexts();
    return facing;
}

VykEditor::UserEdit::UserEdit(VykEditor& editor) : editor_(editor), outermost_(editor.userEditDepth++ == 0) {
    if (outermost_) before_ = editor_.hostFacing();
}

VykEditor::UserEdit::~UserEdit() {
    --editor_.userEditDepth;
    if (outermost_ && !(editor_.hostFacing() == before_)) editor_.plugin->UpdateHostDisplay();
}

void VykEditor::keepLearnLampsInStep() {
    if (learnIndicator) {
        const bool learning = plugin->IsLearning();
        // A value that is not a number counts as lit.
        const bool lit = !(learnIndicator->getValue() < 0.5f);
        if (lit && !learning) learnIndicator->setValue(0.0f);
        else if (!lit && learning) learnIndicator->setValue(1.0f);
    }
    const int32_t learner = plugin->GetLearner();
    for (int32_t i = 0; i < kNumSliders; ++i)
        if (learnLeds[i] && i != learner) learnLeds[i]->setValue(1.0f);
}

// ---- the pages --------------------------------------------------------------------

void VykEditor::showModulePage(float buttonValue) {
    if (!live() || !mainPageShown) return;
    modulePageButton->setValue(buttonValue);
    SetPanelControls();
    for (VykModule* module : modules) module->open();
    markersButton->setValue(0.0f);
    frame->addView(markersButton);
    frame->addView(tempoSyncMirror);
    frame->addView(clipIndicatorMirror);
    frame->removeView(mainPage, false);
    gui::CBitmap* moduleBack = pageBitmap(149);
    frame->setBackground(moduleBack);
    frame->setUpdateRect(CRect(0, 0, Width(moduleBack), Height(moduleBack)));
    mainPageShown = false;
}

void VykEditor::showMainPage(float buttonValue) {
    if (!live() || mainPageShown) return;
    mainPageButton->setValue(buttonValue);
    for (VykModule* module : modules) module->close();
    frame->removeView(markersButton, false);
    frame->removeView(tempoSyncMirror, false);
    frame->removeView(clipIndicatorMirror, false);
    frame->addView(mainPage);
    arrangeSliders();
    gui::CBitmap* back = pageBitmap(128);
    frame->setUpdateRect(CRect(0, mainPage->getViewSize().height(), Width(back), Height(back)));
    mainPageShown = true;
}

// ---- dispatch ---------------------------------------------------------------------

void VykEditor::valueChanged(gui::CDrawContext* context, gui::CControl* control) {
    (void)context;
    // A box in the middle of an edit lets no other edit in.
    if (!control || messageBoxes().isShowing()) return;
    UserEdit edit(*this);
    const int32_t tag = control->getTag();
    const float value = control->getValue();
    if (tag >= 0 && tag < kNumSliders) {
        dispatchColumn(control, tag);
    } else {
        switch (tag) {
        case kTagCategoryList: updatePresetList(); break;
        case kTagProgramList:
            if (presetList && presetList->selectedItem >= 0) selectProgramOfSelectedRow();
            break;
        case kTagComment: processDisplayText(kTextComment, 0); break;
        case kTagScrollUp:
        case kTagScrollDown:
            if (value > 0.5f && presetList)
                presetList->setScrollOffset(presetList->scrollOffset + (tag == kTagScrollUp ? -1 : 1), nullptr);
            break;
        case kTagScrollBar:
            if (presetList) {
                const int32_t most = std::max(presetList->itemCount - presetList->visibleItems, 0);
                // The small addition lets a value just short of a row reach it.
                presetList->setScrollOffset(TruncToInt32(double(value) * double(most) + 0.03), presetScrollbar);
            }
            break;
        case kTagRandomize:
            if (value > 0.5f) {
                {
                    EditorNews::WriterScope own;
                    if (randomizeButton && randomizeButton->undoClick) plugin->UndoParameterChanges();
                    else plugin->RandomizeSliders();
                }
                for (int32_t s = 0; s < kNumSliders; ++s) setParameter(s, plugin->getParameter(s));
            }
            break;
        case kTagOldPresetChooser:
            if (value > 0.5f) CreateOldPresetFileChooser();
            break;
        case kTagShowModulePage: showModulePage(value); break;
        case kTagTempoSync:
            if (mainPageShown) {
                if (tempoSyncMirror) tempoSyncMirror->setValue(value);
            } else if (tempoSyncButton) {
                tempoSyncButton->setValue(value);
            }
            DoSyncButton();
            break;
        case kTagShowMainPage: showMainPage(value); break;
        case kTagMarkers:
            if (value > 0.5f) SetSliderMarkers();
            else SetPanelControls();
            break;
        case kTagClipIndicator:
            if (value != 0.0f) {
                plugin->clearClipLight();
                applyPendingNews();
            }
            break;
        default:
            if (tag >= kTagModuleBase && tag < kTagModuleBase + 100 * kNumModules) dispatchModule(control, tag);
            break;
        }
    }
    control->setDirty(true);
}

// ---- message boxes and the legacy chooser -------------------------------------------

MessageBoxes& VykEditor::messageBoxes() { return boxes_ ? *boxes_ : *modalBoxes_; }

void VykEditor::ShowOkMessageBox(const char* title, const char* message, const char* explanation, BoxAnswer answered) {
    messageBoxes().Show(BoxKind::kOk, title, message, explanation, std::move(answered));
}

void VykEditor::ShowMessageBox(const char* title, const char* message, const char* explanation, BoxAnswer answered) {
    messageBoxes().Show(BoxKind::kOkCancel, title, message, explanation, std::move(answered));
}

void VykEditor::NotEnoughMemoryWarning() {
    // A box with one button answers Cancel only when it could not show
    // (no frame of some size): the line on standard error then stands for it.
    messageBoxes().Show(BoxKind::kCaution, nullptr, kMemoryWarningMessage, kMemoryWarningExplanation,
                        [](int16_t answer) {
                            if (answer != kBoxOk) std::fprintf(stderr, "Vykarion: %s\n", kMemoryWarningMessage);
                        });
}

int32_t VykEditor::CreateOldPresetFileChooser() { return oldPresetDialog->Open(); }

void VykEditor::OldPresetFileOpenDialogFinished() { oldPresetDialog->Close(); }

intptr_t VykEditor::internalRequest(intptr_t command, void* ptr) {
    switch (command) {
    case kHookRenderEditor: return renderToPng(static_cast<const char*>(ptr)) ? 1 : 0;
    case kHookRenderModulePage: {
        // An open editor stays on the page its user chose.
        if (isOpen() || !ptr || !openHeadless()) return 0;
        showModulePage(1.0f);
        idle();
        const bool written = frame && frame->writePng(static_cast<const char*>(ptr));
        close();
        return written ? 1 : 0;
    }
    case kHookEditorInput: {
        if (!ptr) return 0;
        const gui::InputCounts& counts = inputCounts();
        auto* out = static_cast<EditorInputCounts*>(ptr);
        out->presses = counts.presses;
        out->releases = counts.releases;
        out->moves = counts.moves;
        out->keys = counts.keys;
        return 1;
    }
    case kHookOpenChooser: {
        const int32_t status = CreateOldPresetFileChooser();
        return status == kChooserOpened || status == kChooserAlreadyOpen ? 1 : 0;
    }
    default: return 0;
    }
}

}  // namespace vyk
