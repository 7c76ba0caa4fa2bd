// The editor object: its window, what open builds on the two pages, close,
// idle with the core's news, the page switches, the dispatch of control
// changes and the message boxes.
#include "editor/VykEditor.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "core/InternalHooks.h"
#include "core/Numeric.h"
#include "editor/BuiltinImages.h"
#include "editor/EditorBitmaps.h"
#include "editor/EditorText.h"
#include "editor/LaunchWebPage.h"
#include "editor/LayoutKit.h"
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

// The light grey, opaque backing used only by the program list.
constexpr gui::CColor kProgramListBack{238, 238, 238, 255};

// A missing bitmap measures 0, which is how open notices that the main image is missing.
CCoord Width(const gui::CBitmap* b) { return b ? b->getWidth() : 0; }
CCoord Height(const gui::CBitmap* b) { return b ? b->getHeight() : 0; }

// A text field of the slider columns or the comment, as open sets them up.
template <typename Field>
void SetUpField(Field* field, int32_t font, gui::CHoriTxtAlign align) {
    // Every field is black on white; only the font and the alignment vary.
    field->setFont(font);
    field->setFontColor(gui::kBlackCColor);
    field->setHoriAlign(align);
    field->setBackColor(gui::kWhiteCColor);
}

// Both lists share this look, with row height and text inset taken from the layout.
void SetUpList(VykListBox* list) {
    list->setFont(gui::kNormalFontSmall);
    list->setHoriAlign(gui::kLeftText);
    list->setFontColor(gui::kBlackCColor);
    list->setSelectionBackColor(kUnfocusedSelectionCColor);
    list->setSelectionFontColor(kSelectedTextCColor);
    list->setItemHeight(layout::kListRowHeight);
    list->setTextInset(ToCPoint(layout::kListTextInset));
}

}  // namespace

// The chooser's load runs as a user edit inside a writer scope on the editor news. The box
// callback calls messageBoxes() on every use, so whichever set of boxes is current then answers.
VykEditor::VykEditor(vst::AudioEffect* effect, EditorModel* edited)
    : gui::AEffGUIEditor(effect),
      model(edited),
      modalBoxes_(std::make_unique<ModalBoxes>(this)),
      oldPresetDialog(std::make_unique<OldPresetChooser>(
          this,
          [this](const char* path) {
              UserEdit edit(*this);
              EditorNews::WriterScope own(model->editorNews());
              return model->LoadOldPresetFile(path);
          },
          [this]() -> MessageBoxes& { return messageBoxes(); })) {
    // Installed before the main image is looked for in a user file.
    InstallEditorResources();
    // The window is as large as the main image, 732 x 462 without it. The
    // drawn image's size is known without drawing it: drawing here would start
    // the font machinery in every process that only scans or renders.
    gui::CBitmap* background = new gui::CBitmap();
    // Whether a user file gave the main image; otherwise the built-in page size is used.
    const bool own = background->loadFromUserFile(kImageMainBackground);
    rect.top = rect.left = 0;
    // Clamped to INT16_MAX because the rect holds int16_t: an image 40000 wide gives a width of
    // 32767.
    rect.right = int16_t(std::min<CCoord>(own ? background->getWidth() : kBuiltinPageWidth, INT16_MAX));
    rect.bottom = int16_t(std::min<CCoord>(own ? background->getHeight() : kBuiltinPageHeight, INT16_MAX));
    // An empty image falls back to the fixed window size.
    if (rect.right < 1) rect.right = int16_t(layout::kFallbackWindow.w);
    if (rect.bottom < 1) rect.bottom = int16_t(layout::kFallbackWindow.h);
    // The probe bitmap is only measured; open loads its own.
    background->forget();
    SetFocusedItem(nullptr);
}

VykEditor::~VykEditor() {
    // Runs close's teardown if the host left the editor open.
    if (isOpen()) close();
}

// A linear search of the id table. An unknown id, or a slot cleared by close, gives null, which
// Width and Height treat as 0.
gui::CBitmap* VykEditor::pageBitmap(int32_t id) const {
    for (int32_t i = 0; i < kNumPageBitmaps; ++i)
        if (kPageBitmapIds[i] == id) return pageBitmaps[i];
    return nullptr;
}

bool VykEditor::live() const { return frame && frame->isOpen(); }

// ---- open and close -----------------------------------------------------------

bool VykEditor::open(void* window) {
    // If the base open fails, nothing is built and nothing is marked shown.
    if (!gui::AEffGUIEditor::open(window)) return false;
    // What the core raised before this open is in what the pages read now.
    model->editorNews().take();
    model->setEditorShown(true);
    forgetCautionAnswers();
    // Only missing bitmaps are made; close clears all of them, so each open after a close loads
    // them again.
    for (int32_t i = 0; i < kNumPageBitmaps; ++i)
        if (!pageBitmaps[i]) pageBitmaps[i] = gui::MakeRef<gui::CBitmap>(kPageBitmapIds[i]);

    gui::CBitmap* background = pageBitmap(kImageMainBackground);
    // The frame is as large as the main image; without the image it is 0 by 0, and the memory
    // warning follows below.
    frame = gui::MakeRef<gui::CFrame>(CRect(0, 0, Width(background), Height(background)), window, this);
    frame->setBackground(background);
    gui::CBitmap* pageBack = pageBitmap(kImageMainPageBackground);
    // Controls go onto the main page before it joins the frame, which happens only after the
    // indicators are added to it.
    mainPage = new gui::CViewContainer(CRect(0, 0, Width(pageBack), Height(pageBack)), frame, pageBack);
    buildMainPage();

    for (int32_t i = 0; i < kNumModuleLabels; ++i)
        labelBitmaps[i] = gui::MakeRef<gui::CBitmap>(gModuleLabelTable[i].bitmapId);
    for (int32_t i = 0; i < kNumPanelBitmaps; ++i) panelBitmaps[i] = gui::MakeRef<gui::CBitmap>(gModuleBitmapTable[i]);
    for (int32_t m = 0; m < kNumModules; ++m) {
        const CPoint at = ToCPoint(layout::PanelOrigin(m));
        // Module m gets tags from kTagModuleBase + kModuleTagStride * m, the range that
        // valueChanged hands to dispatchModule; module 2 starts at the base plus twice the stride.
        modules[m] = new VykModule(ToCRect(layout::PanelRect(m)), this, kTagModuleBase + kModuleTagStride * m, m, frame,
                                   at, labelBitmaps, panelBitmaps);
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
    using namespace layout;
    // The main background is the backdrop of the sliders and, through back offsets, of the lists
    // and the comment.
    gui::CBitmap* const back = pageBitmap(kImageMainBackground);
    gui::CBitmap* const tube = pageBitmap(kImageTube);
    for (int32_t i = 0; i < kNumSliders; ++i) {
        // Inactive columns are still built, but their slider and fields are set inactive.
        const bool active = model->IsSliderActive(i);

        const CRect sliderRect = ToCRect(ColumnSlider(i, SizeOf(tube)));
        // The slider's tag is its column index, which valueChanged sends to dispatchColumn; the
        // number fields below take the same tag.
        auto* slider = new VykVerticalSliderLearnable(sliderRect, this, i, sliderRect.top, sliderRect.bottom, nullptr,
                                                      tube, kSliderFrames, CPoint(0, 0), gui::CVerticalSlider::kBottom);
        slider->setValue(effect->getParameter(i));
        slider->setBackdrop(back);
        slider->setActive(active);
        mainPage->addView(sliders[i] = slider);

        gui::CBitmap* lampImage = pageBitmap(kImageLearnLamp);
        learnLeds[i] = new VykLabel(ToCRect(ColumnLamp(i, SizeOf(lampImage))), lampImage, kLampFrames);
        // Lamps start at 1.0, the value keepLearnLampsInStep gives every lamp but the learner's.
        learnLeds[i]->setValue(1.0f);
        mainPage->addView(learnLeds[i]);

        auto numberField = [&](ImageId id, int32_t top) {
            gui::CBitmap* image = pageBitmap(id);
            auto* field = new VykTextEdit(ToCRect(ColumnField(i, top, SizeOf(image))), this, i, image, nullptr,
                                          gui::kDoubleClickStyle);
            SetUpField(field, gui::kNormalFontSmall, gui::kCenterText);
            field->setActive(active);
            mainPage->addView(field);
            return field;
        };
        // Each field shows its text as soon as it exists.
        valueFields[i] = numberField(kImageValueBack, kValueFieldY);
        updateDisplayText(kTextValue, i);
        minFields[i] = numberField(kImageMinBack, kMinFieldY);
        updateDisplayText(kTextMin, i);
        maxFields[i] = numberField(kImageMaxBack, kMaxFieldY);
        updateDisplayText(kTextMax, i);

        gui::CBitmap* descImage = pageBitmap(kImageUnitsBack);
        auto* desc = new VykTextEditWrap(ToCRect(ColumnField(i, kDescFieldY, SizeOf(descImage))), this, i, kDescLines,
                                         descImage, nullptr, gui::kDoubleClickStyle);
        SetUpField(desc, gui::kNormalFontSmaller, gui::kCenterText);
        desc->setMaxLength(int32_t(kDescChars));
        desc->setActive(active);
        mainPage->addView(descFields[i] = desc);
        updateDisplayText(kTextDesc, i);
    }

    categoryList = new VykListBox(ToCRect(kCategoryList), this, kTagCategoryList, kNumCategories, back);
    // Draws the part of the main background that lies under the list.
    categoryList->setBackOffset(ToCPoint(kCategoryList.topLeft()));
    SetUpList(categoryList);
    for (int32_t c = 0; c < kNumCategories; ++c) categoryList->setItemText(c, category(c).categoryName);
    categoryList->setItem(model->GetPresetCategoryIndex());
    mainPage->addView(categoryList);

    // Starts with no rows; updatePresetList fills it once the arrows and the scrollbar exist.
    presetList = new VykListBox(ToCRect(kProgramList), this, kTagProgramList, 0, back);
    presetList->setBackOffset(ToCPoint(kProgramList.topLeft()));
    SetUpList(presetList);
    presetList->setBackColor(kProgramListBack);
    mainPage->addView(presetList);

    gui::CBitmap* up = pageBitmap(kImageArrowUp);
    // A single frame of the arrow strip: its height divided by the frame count.
    const CCoord upH = SizeOf(up).h / kArrowFrames;
    scrollUpButton = new VykKickButton(ToCRect(Stacked(kScrollUpAt, SizeOf(up), kArrowFrames)), this, kTagScrollUp, upH,
                                       up, CPoint(0, 0));
    mainPage->addView(scrollUpButton);
    gui::CBitmap* down = pageBitmap(kImageArrowDown);
    const CCoord downH = SizeOf(down).h / kArrowFrames;
    scrollDownButton = new VykKickButton(ToCRect(Stacked(kScrollDownAt, SizeOf(down), kArrowFrames)), this,
                                         kTagScrollDown, downH, down, CPoint(0, 0));
    mainPage->addView(scrollDownButton);
    gui::CBitmap* handle = pageBitmap(kImageScrollHandle);
    // Travel ends one handle height above the bar's bottom, so the handle stays inside the bar.
    presetScrollbar = new VykVerticalSliderLearnable(ToCRect(kScrollBar), this, kTagScrollBar, kScrollBar.top,
                                                     kScrollBar.bottom - Height(handle), handle, nullptr, 1,
                                                     CPoint(0, 0), gui::CVerticalSlider::kTop);
    presetScrollbar->setBackdrop(back);
    presetScrollbar->setPageJump(true);
    mainPage->addView(presetScrollbar);
    updatePresetList();

    commentField =
        new VykTextEditWrap(ToCRect(kComment), this, kTagComment, kCommentLines, back, nullptr, gui::kDoubleClickStyle);
    commentField->setBackOffset(ToCPoint(kComment.topLeft()));
    SetUpField(commentField, gui::kNormalFontSmall, gui::kCenterText);
    commentField->setMaxLength(int32_t(kCommentChars));
    mainPage->addView(commentField);
    // The comment field uses index 0 in the text calls.
    updateDisplayText(kTextComment, 0);

    gui::CBitmap* small = pageBitmap(kImageSmallButton);
    const CCoord smallH = SizeOf(small).h / kButtonFrames;
    randomizeButton = new VykRandomizeKickButton(ToCRect(Stacked(kRandomizeAt, SizeOf(small), kButtonFrames)), this,
                                                 kTagRandomize, smallH, small, CPoint(0, 0));
    mainPage->addView(randomizeButton);
    // Both tempo-sync buttons show the core's switch from the start.
    const float synced = model->getTempoSync() ? 1.0f : 0.0f;
    const CRect syncRect = ToCRect(Stacked(kTempoSyncAt, SizeOf(small), kButtonFrames));
    tempoSyncButton = new gui::COnOffButton(syncRect, this, kTagTempoSync, small, 0);
    tempoSyncButton->setValue(synced);
    mainPage->addView(tempoSyncButton);
    // The mirror shares the rect and tag but is not on the main page; showModulePage puts it on
    // the frame, and valueChanged keeps the pair in step.
    tempoSyncMirror = new gui::COnOffButton(syncRect, this, kTagTempoSync, small, 0);
    tempoSyncMirror->setValue(synced);

    gui::CBitmap* pageKey = pageBitmap(kImagePageButton);
    const CRect pageRect = ToCRect(Stacked(kPageButtonAt, SizeOf(pageKey), kButtonFrames));
    mainPageButton = new gui::COnOffButton(pageRect, this, kTagShowModulePage, pageKey, 0);
    mainPage->addView(mainPageButton);
    // Under the main page until the main page leaves the frame.
    modulePageButton = new gui::COnOffButton(pageRect, this, kTagShowMainPage, pageKey, 0);
    // On the frame itself rather than the main page, so it stays when the main page is taken off.
    frame->addView(modulePageButton);
    // Not added here; showModulePage adds it with its value reset.
    markersButton =
        new gui::COnOffButton(ToCRect(Stacked(kMarkersAt, SizeOf(small), kButtonFrames)), this, kTagMarkers, small, 0);

    gui::CBitmap* about = pageBitmap(kImageAboutBox);
    aboutBox = new VykSplashScreen(ToCRect(kAboutBox), this, kTagAboutBox, about,
                                   ToCRect(AboutImage(SizeOf(back), SizeOf(about))), CPoint(0, 0), ToCRect(kAboutLink),
                                   kHomePageUrl);
    mainPage->addView(aboutBox);

    // The legacy chooser's button sits in the free corner of the top bar.
    gui::CBitmap* import = pageBitmap(kImageOldPresetButton);
    const CCoord importH = SizeOf(import).h / kButtonFrames;
    oldPresetButton = new VykKickButton(ToCRect(Stacked(kImportAt, SizeOf(import), kButtonFrames)), this,
                                        kTagOldPresetChooser, importH, import, CPoint(0, 0));
    mainPage->addView(oldPresetButton);
}

void VykEditor::buildIndicators() {
    using namespace layout;
    gui::CBitmap* midi = pageBitmap(kImageMidiButton);
    learnIndicator = new VykOnOffButtonSemiHidden(
        ToCRect(Stacked(kLearnIndicatorAt, SizeOf(midi), kLearnIndicatorFrames)), this, kTagLearnIndicator, midi);
    mainPage->addView(learnIndicator);
    // Both clip indicators show the core's light from the start.
    gui::CBitmap* clip = pageBitmap(kImageClipButton);
    const CRect clipRect = ToCRect(Stacked(kClipAt, SizeOf(clip), kButtonFrames));
    const float lit = model->clipLightOn() ? 1.0f : 0.0f;
    clipIndicator = new VykOffButton(clipRect, this, kTagClipIndicator, clip);
    clipIndicator->setValue(lit);
    mainPage->addView(clipIndicator);
    // Like the tempo-sync mirror, it waits for showModulePage to add it to the frame.
    clipIndicatorMirror = new VykOffButton(clipRect, this, kTagClipIndicator, clip);
    clipIndicatorMirror->setValue(lit);
}

void VykEditor::close() {
    model->setEditorShown(false);
    // A question still up goes unanswered: nothing it was asked for happens.
    modalBoxes_->dropAll();
    // Any other set of boxes is dropped too.
    if (boxes_) boxes_->dropAll();
    mainPageShown = false;
    // The views that are out of the frame now are the editor's to release;
    // the frame releases the others, and each panel its own controls.
    for (gui::CView* view :
         std::initializer_list<gui::CView*>{mainPage, tempoSyncMirror, markersButton, clipIndicatorMirror})
        if (view && !view->isAttached()) view->forget();
    // The base close comes after the detached views are released; the panels are deleted after it.
    gui::AEffGUIEditor::close();
    for (VykModule* module : modules) delete module;
    // Every pointer to a control or a panel at once.
    static_cast<PageControls&>(*this) = PageControls();
    focusedControl = nullptr;

    // Learning is switched off so that the model is not left learning with no editor.
    model->SetLearning(false);
    // Cleared so that the next open loads every bitmap again.
    std::ranges::fill(pageBitmaps, nullptr);
    std::ranges::fill(labelBitmaps, nullptr);
    std::ranges::fill(panelBitmaps, nullptr);
    // An open legacy chooser is closed together with the editor.
    OldPresetFileOpenDialogFinished();
}

// ---- idle and the core's news -----------------------------------------------------

void VykEditor::idle() {
    // While the editor is closed, news accumulates; open takes it and drops it, since the pages
    // read the current state.
    if (live()) {
        applyNews(model->editorNews().take());
        keepLearnLampsInStep();
    }
    // What MIDI or the host changed on other threads is the host's news too.
    model->FlushHostWork();
    // An open chooser reads on in a big folder, a short step per call.
    oldPresetDialog->idle();
    // The window's input: the user's edits.
    UserEdit edit(*this);
    // Runs inside the user edit, so the host display is updated at most once for this idle's
    // input.
    gui::AEffGUIEditor::idle();
}

void VykEditor::applyNews(uint32_t news) {
    // No news, or no open frame: nothing to apply.
    if (!news || !live()) return;
    // A new program rereads everything, so the slider bits are skipped.
    if (news & EditorNews::kProgram) {
        updateNewProgram();
    } else {
        for (int32_t s = 0; s < kNumSliders; ++s)
            if (news & EditorNews::SliderBit(s)) setParameter(s, effect->getParameter(s));
        // On the module page, the fields of the changed sliders are shown.
        if (!mainPageShown) showSliderFields(news & EditorNews::kSliderBits);
    }
    // Only the selected category's rows are renamed: row r is program entry.first + r, so with
    // first at 16, row 3 is program 19.
    if ((news & EditorNews::kProgramName) && presetList) {
        const int32_t c = categoryList ? categoryList->selectedItem : -1;
        if (c >= 0) {
            const PresetCategory entry = category(c);
            char name[kNameLen];
            for (int32_t r = 0; r < presetList->itemCount; ++r)
                if (model->getProgramNameWhole(entry.first + r, name, sizeof name))
                    updateProgramName(entry.first + r, name);
        }
    }
    // The clip light follows the core's light.
    if (news & EditorNews::kClip) setClipLight(model->clipLightOn() ? 1 : 0);
    // A new host tempo: what shows in tempo units is read again (a new
    // program above has read everything already).
    if ((news & EditorNews::kTempo) && !(news & EditorNews::kProgram)) {
        if (!mainPageShown) updateActivePanelControls();
        arrangeSliders();
    }
}

// Applies news at once instead of waiting for the next idle.
void VykEditor::applyPendingNews() {
    if (live()) applyNews(model->editorNews().take());
}

// A snapshot of what the host sees: the program arrivals and the parameter texts.
VykEditor::HostFacing VykEditor::hostFacing() const {
    HostFacing facing;
    facing.programChanges = model->editorNews().programArrivals();
    facing.texts = model->getParameterTexts();
    return facing;
}

// Only the outermost edit takes the snapshot; the post-increment checks the depth before raising
// it, so nested edits report once.
VykEditor::UserEdit::UserEdit(VykEditor& editor) : editor_(editor), outermost_(editor.userEditDepth++ == 0) {
    if (outermost_) before_ = editor_.hostFacing();
}

VykEditor::UserEdit::~UserEdit() {
    --editor_.userEditDepth;
    // The host display is updated only at the end of the outermost edit, and only if the snapshot
    // changed.
    if (outermost_ && !(editor_.hostFacing() == before_)) editor_.model->UpdateHostDisplay();
}

void VykEditor::keepLearnLampsInStep() {
    if (learnIndicator) {
        const bool learning = model->IsLearning();
        // A value that is not a number counts as lit.
        const bool lit = !(learnIndicator->getValue() < 0.5f);
        // The indicator follows the model's learning both ways.
        if (lit && !learning) learnIndicator->setValue(0.0f);
        else if (!lit && learning) learnIndicator->setValue(1.0f);
    }
    const int32_t learner = model->GetLearner();
    // Every lamp but the learner's goes back to 1.0; a learner outside 0 to kNumSliders - 1 resets
    // them all.
    for (int32_t i = 0; i < kNumSliders; ++i)
        if (learnLeds[i] && i != learner) learnLeds[i]->setValue(1.0f);
}

// ---- the pages --------------------------------------------------------------------

void VykEditor::showModulePage(float buttonValue) {
    // Switches only from the main page of an open editor.
    if (!live() || !mainPageShown) return;
    modulePageButton->setValue(buttonValue);
    SetPanelControls();
    for (VykModule* module : modules) module->open();
    markersButton->setValue(0.0f);
    // The markers start off each time the module page shows.
    frame->addView(markersButton);
    frame->addView(tempoSyncMirror);
    frame->addView(clipIndicatorMirror);
    // The main page leaves the frame but stays alive: showMainPage puts it back, and close
    // releases it while it is out of the frame.
    frame->removeView(mainPage, false);
    gui::CBitmap* moduleBack = pageBitmap(kImageModulePageBackground);
    frame->setBackground(moduleBack);
    // The whole module page is marked for redrawing.
    frame->setUpdateRect(CRect(0, 0, Width(moduleBack), Height(moduleBack)));
    mainPageShown = false;
}

void VykEditor::showMainPage(float buttonValue) {
    // Switches only from the module page of an open editor.
    if (!live() || mainPageShown) return;
    mainPageButton->setValue(buttonValue);
    for (VykModule* module : modules) module->close();
    frame->removeView(markersButton, false);
    frame->removeView(tempoSyncMirror, false);
    frame->removeView(clipIndicatorMirror, false);
    frame->addView(mainPage);
    arrangeSliders();
    gui::CBitmap* back = pageBitmap(kImageMainBackground);
    // Marks for redrawing only the band from the main page's bottom down to the background's
    // bottom.
    frame->setUpdateRect(CRect(0, mainPage->getViewSize().height(), Width(back), Height(back)));
    mainPageShown = true;
}

// ---- dispatch ---------------------------------------------------------------------

void VykEditor::valueChanged(gui::CDrawContext* context, gui::CControl* control) {
    (void)context;
    // A box in the middle of an edit lets no other edit in.
    if (!control || messageBoxes().isShowing()) return;
    // One user edit covers the whole dispatch, so the host hears of it once.
    UserEdit edit(*this);
    const int32_t tag = control->getTag();
    const float value = control->getValue();
    // Tags 0 to kNumSliders - 1 are the columns.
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
            // One row per press; the release, below 0.5, does nothing.
            if (value > 0.5f && presetList)
                presetList->setScrollOffset(presetList->scrollOffset + (tag == kTagScrollUp ? -1 : 1), nullptr);
            break;
        case kTagScrollBar:
            if (presetList) {
                // The largest offset, never below 0: with 20 rows and 8 visible it is 12, and a
                // value of 0.5 gives 6.03, which truncates to 6.
                const int32_t most = std::max(presetList->itemCount - presetList->visibleItems, 0);
                // The small addition lets a value just short of a row reach it.
                presetList->setScrollOffset(TruncToInt32(double(value) * double(most) + 0.03), presetScrollbar);
            }
            break;
        case kTagRandomize:
            // Acts on the 1 of a click; the 0 that ends it is ignored.
            if (value > 0.5f) {
                {
                    // The scope ends before the sliders are reread.
                    EditorNews::WriterScope own(model->editorNews());
                    // The button's undoClick, set on its last press, chooses undo over randomize.
                    if (randomizeButton && randomizeButton->undoClick) model->UndoParameterChanges();
                    else model->RandomizeSliders();
                }
                // Sliders show the new values.
                for (int32_t s = 0; s < kNumSliders; ++s) setParameter(s, effect->getParameter(s));
            }
            break;
        case kTagOldPresetChooser:
            if (value > 0.5f) CreateOldPresetFileChooser();
            break;
        case kTagShowModulePage: showModulePage(value); break;
        case kTagTempoSync:
            // The clicked button already shows the value; the other one on the page pair is set to
            // match.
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
            // The clip indicator only ever sends 1.
            if (value != 0.0f) {
                model->clearClipLight();
                // The kClip news is applied now, so the light goes dark without waiting for idle.
                applyPendingNews();
            }
            break;
        default:
            // Module tags are passed on only within the modules' range; any other tag does
            // nothing.
            if (tag >= kTagModuleBase && tag < kTagModuleBase + kModuleTagStride * kNumModules)
                dispatchModule(control, tag);
            break;
        }
    }
    // Redrawn after any dispatch, including tags that did nothing.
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
                            // The line is printed on any answer but OK.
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
        // Opened headless, the editor shows the module page, idles once, writes the image and
        // closes again.
        showModulePage(1.0f);
        idle();
        const bool written = frame && frame->writePng(static_cast<const char*>(ptr));
        close();
        return written ? 1 : 0;
    }
    case kHookEditorInput: {
        if (!ptr) return 0;
        // Copied field by field into the caller's struct.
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
        // A chooser that is already open counts as success.
        return status == kChooserOpened || status == kChooserAlreadyOpen ? 1 : 0;
    }
    default: return 0;
    }
}

}  // namespace vyk
