// The plug-in's editor: a window with two pages. The main page holds the
// seven slider columns, the category and program lists, the comment and the
// page's buttons; the module page holds the eight module panels.
//
// Threads: the host opens, idles and closes the editor on its user-interface
// thread, and every view, text and window call happens there. The core only
// raises flags (EditorNews) from whatever thread changes something; idle
// takes them and reads what they stand for from the core. The editor's own
// writes into the core are shown at once and are not echoed back.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/EditorModel.h"
#include "editor/EditorHooks.h"
#include "editor/ImageIds.h"
#include "editor/Layout.h"
#include "editor/MessageBoxes.h"
#include "platform/gui/Gui.h"
#include "record/SettingsRecord.h"

namespace vyk {

class ModalBoxes;
class OldPresetChooser;
struct PresetCategory;
class VykLabel;
class VykListBox;
class VykKickButton;
class VykModule;
class VykOffButton;
class VykOnOffButtonSemiHidden;
class VykRandomizeKickButton;
class VykSplashScreen;
class VykTextEdit;
class VykTextEditWrap;
class VykVerticalSliderLearnable;

// Control tags of the two pages (the columns use 0 to 6, the module panels
// 10000 + 100 x module + field code).
enum EditorTag : int32_t {
    kTagCategoryList = 3333,
    kTagProgramList = 3334,
    kTagComment = 33333,
    kTagLearnIndicator = 33334,
    kTagScrollUp = 33335,
    kTagScrollDown = 33336,
    kTagScrollBar = 33337,
    kTagRandomize = 33338,
    kTagOldPresetChooser = 33339,
    kTagAboutBox = 33342,
    kTagShowModulePage = 33344,
    kTagTempoSync = 33345,
    kTagShowMainPage = 33346,
    kTagMarkers = 33347,
    kTagClipIndicator = 33349,
    kTagModuleBase = 10000,
};
// Module m's controls: kTagModuleBase + kModuleTagStride x m + field code.
constexpr int32_t kModuleTagStride = 100;

// The kinds of column text: value, minimum, maximum, description, comment.
enum ColumnText : int32_t { kTextValue = 0, kTextMin, kTextMax, kTextDesc, kTextComment };

// What the keys mean to the lists.
enum VykKeyEvent : int32_t {
    kKeyFocusCategories = 0,
    kKeyFocusPrograms = 1,
    kKeyPreviousRow = 2,
    kKeyNextRow = 3,
    kKeyOtherList = 4,
};

// The controls of the two pages and the module panels, in one place: open
// fills it and close empties it at once, so that every pointer here is null
// while the editor is closed. A view belongs to its container (the frame or
// the main page); the views that are out of the frame when the editor
// closes are the editor's to release, and the panels the editor's to delete.
struct PageControls {
    VykVerticalSliderLearnable* sliders[kNumSliders] = {};
    VykLabel* learnLeds[kNumSliders] = {};
    VykListBox* categoryList = nullptr;
    VykListBox* presetList = nullptr;
    VykKickButton* scrollUpButton = nullptr;
    VykKickButton* scrollDownButton = nullptr;
    VykVerticalSliderLearnable* presetScrollbar = nullptr;
    VykRandomizeKickButton* randomizeButton = nullptr;
    VykTextEdit* valueFields[kNumSliders] = {};
    VykTextEdit* minFields[kNumSliders] = {};
    VykTextEdit* maxFields[kNumSliders] = {};
    VykTextEditWrap* descFields[kNumSliders] = {};
    VykTextEditWrap* commentField = nullptr;
    VykOnOffButtonSemiHidden* learnIndicator = nullptr;
    VykSplashScreen* aboutBox = nullptr;
    gui::COnOffButton* mainPageButton = nullptr;
    gui::COnOffButton* tempoSyncButton = nullptr;
    gui::COnOffButton* tempoSyncMirror = nullptr;
    gui::COnOffButton* modulePageButton = nullptr;
    gui::COnOffButton* markersButton = nullptr;
    VykOffButton* clipIndicator = nullptr;
    VykOffButton* clipIndicatorMirror = nullptr;
    VykKickButton* oldPresetButton = nullptr;  // raises the legacy chooser's tag
    gui::CViewContainer* mainPage = nullptr;
    VykModule* modules[kNumModules] = {};

    bool operator==(const PageControls&) const = default;
};

class VykEditor : public gui::AEffGUIEditor, public gui::CControlListener, public EditorHooks, public PageControls {
public:
    // Registers itself as `effect`'s editor; shows and edits `model`.
    VykEditor(vst::AudioEffect* effect, EditorModel* model);
    // The plug-in, which is both.
    template <typename Plugin>
    explicit VykEditor(Plugin* plugin)
        : VykEditor(static_cast<vst::AudioEffect*>(plugin), static_cast<EditorModel*>(plugin)) {}
    ~VykEditor() override;
    VykEditor(const VykEditor&) = delete;
    VykEditor& operator=(const VykEditor&) = delete;

    // ---- Window, pages -------------------------------------------------
    bool open(void* window) override;
    void close() override;
    void idle() override;
    intptr_t internalRequest(intptr_t command, void* ptr) override;

    // ---- Dispatch and columns ------------------------------------------
    void valueChanged(gui::CDrawContext* context, gui::CControl* control) override;
    void setParameter(int32_t index, float value) override;
    void arrangeSliders();
    void updateDisplayText(int32_t kind, int32_t column);
    void processDisplayText(int32_t kind, int32_t column);
    void setClipLight(int32_t on);

    // ---- Program browser and keys --------------------------------------
    void updatePresetList();
    void updateNewProgram();
    void updateProgramName(int32_t program, const char* name);
    void SetFocusedItem(gui::CControl* control);
    bool onKeyDown(vst::VstKeyCode& key) override;
    bool onKeyUp(vst::VstKeyCode& key) override;
    bool ProcessKeyEvent(VykKeyEvent event);

    // ---- Module edits ------------------------------------------------------
    void SetModuleParameter(int32_t module, int32_t field, int32_t value);
    static int32_t menuOptionToHzRptsX(int32_t item);
    static int32_t HzRptsXToMenuOption(int32_t unit);
    void updateModuleParameterX(int32_t module, int32_t field);
    void updateModuleDisplayX(int32_t module, int32_t field);
    void updateModuleFrequencyDisplay(int32_t module);
    void processModuleText(int32_t module, int32_t field);
    void SetPanelControls(int32_t module);
    void SetPanelControls();
    void updateActivePanelControls();
    bool getTempoSync();
    void showTempoSync();
    void DoSyncButton();

    // ---- Markers and slave links -------------------------------------------
    void MarkerHit(int32_t fieldIndex, int32_t module, bool clearAll, bool shift, bool alt, bool control, int32_t tag);
    void SetSliderMarkers();
    void MyDisplayMarker(int32_t slider);
    void scaleMarkedSlaves(int32_t module, int32_t field);
    void changeSlavePopups(int32_t module, int32_t field, int32_t oldUnit);

    // ---- What the controls ask of the editor (EditorHooks) ---------------
    void MouseHit(gui::CControl* control) override;
    bool MouseModHit(gui::CControl* control, int32_t buttons, int32_t tag) override;
    void UpdatePresetsScrollbar(int32_t offset, int32_t maxOffset, void* sender) override;
    void controlMidiSelect(int32_t column) override;
    void midiUnassign() override;

    // ---- Message boxes and the legacy chooser ---------------------------
    // Boxes over the editor. Each returns at once; `answered` runs when the
    // user answers: OK only (1), OK and Cancel (1 for OK, 2 for Cancel); it
    // runs at once with 2 when no box can be shown.
    void ShowOkMessageBox(const char* title, const char* message, const char* explanation,
                          BoxAnswer answered = nullptr);
    void ShowMessageBox(const char* title, const char* message, const char* explanation, BoxAnswer answered);
    // The caution shown when the main image has no size.
    void NotEnoughMemoryWarning();
    // Opens the legacy file chooser, or brings the open one to the front
    // (answers kChooserAlreadyOpen then); see LegacyFileChooser.h.
    int32_t CreateOldPresetFileChooser();
    // Closes the chooser if one is open.
    void OldPresetFileOpenDialogFinished();

    // Where the boxes go: the real ones over the editor, or an answerer a
    // test puts in their place (null: the real ones again).
    void setMessageBoxes(MessageBoxes* boxes) { boxes_ = boxes; }
    MessageBoxes& messageBoxes();
    ModalBoxes& modalBoxes() { return *modalBoxes_; }
    OldPresetChooser& oldPresetChooser() { return *oldPresetDialog; }

    // A page image by id while the editor is open, else null.
    gui::CBitmap* pageBitmap(int32_t id) const;
    bool isMainPageShown() const { return mainPageShown; }
    gui::CControl* getFocusedControl() const { return focusedControl; }

    // What the editor shows and edits; the module panels read it too, and
    // the tests the page controls (PageControls).
    EditorModel* model;

private:
    // The page images in the order open loads them.
    static constexpr ImageId kPageBitmapIds[] = {kImageTube,
                                                 kImageValueBack,
                                                 kImageMinBack,
                                                 kImageMaxBack,
                                                 kImageModulePageBackground,
                                                 kImageMainPageBackground,
                                                 kImagePageButton,
                                                 kImageUnitsBack,
                                                 kImageMidiButton,
                                                 kImageClipButton,
                                                 kImageOldPresetButton,
                                                 kImageSmallButton,
                                                 kImageLearnLamp,
                                                 kImageArrowUp,
                                                 kImageArrowDown,
                                                 kImageScrollHandle,
                                                 kImageAboutBox,
                                                 kImageMainBackground};
    static constexpr int32_t kNumPageBitmaps = int32_t(sizeof kPageBitmapIds / sizeof kPageBitmapIds[0]);

    // The frame exists and shows in a window (or headless).
    bool live() const;
    // Entry `c` of the core's category table.
    PresetCategory category(int32_t c) const;
    void buildMainPage();
    void showModulePage(float buttonValue);
    void showMainPage(float buttonValue);
    // What the core raised since the last look, applied on this thread.
    void applyNews(uint32_t news);
    void applyPendingNews();
    // The module page follows sliders moved by the host or MIDI (bit s for
    // slider s): the fields linked to them show their new values.
    void showSliderFields(uint32_t sliders);
    void selectProgramOfSelectedRow();
    void keepLearnLampsInStep();
    void dispatchColumn(gui::CControl* control, int32_t column);
    void dispatchModule(gui::CControl* control, int32_t tag);
    // The text field of a column text kind (the comment for kTextComment).
    gui::CTextEdit* columnField(int32_t kind, int32_t column) const;
    // Keys of the host go to the frame's modal or focus view first.
    bool offerKeyToFrame(const vst::VstKeyCode& key, bool down);
    // The module page's panels rebuilt for another program.
    void refreshModulePanels();
    // The answers remembered for the "Caution" question are dropped.
    void forgetCautionAnswers();

    // What a host shows of the instance besides the parameter values: the
    // program (as a count of its changes) and the parameters' names and
    // units.
    struct HostFacing {
        uint32_t programChanges = 0;
        ParameterTexts texts;
        bool operator==(const HostFacing&) const = default;
    };
    HostFacing hostFacing() const;
    // Held around each of the user's edits (a control, a key, an import, the
    // window's input in idle): when the outermost one ends and the edit
    // changed the program or a parameter's name or unit, every host hears of
    // it once, at once, on this thread.
    class UserEdit {
    public:
        explicit UserEdit(VykEditor& editor);
        ~UserEdit();
        UserEdit(const UserEdit&) = delete;
        UserEdit& operator=(const UserEdit&) = delete;

    private:
        VykEditor& editor_;
        bool outermost_;
        HostFacing before_;
    };

    // The answer to the "Caution" question, kept for the field it was given
    // for while that field is edited again with no other edit between.
    struct CautionMemory {
        int32_t key = -1;  // the field (FieldKey)
        bool agreed = false;
    };
    // Markers are shown (the button is on, or `alt` is held) on the module
    // page: a click on a number field is a marker click.
    bool markersShown(bool alt) const;
    // Asks the question unless `memory` holds the answer for `key`; `then`
    // runs with the answer, at once or when the user gives it.
    void askCaution(CautionMemory& memory, int32_t key, std::function<void(bool agreed)> then);
    // `act` as a box's callback that acts only on the program the box was
    // asked about.
    BoxAnswer forThisProgram(std::function<void(int16_t answer)> act);
    // The slaves of the slider whose master is field `field` of `module`
    // follow its value (agreed) or keep theirs (their ratios follow).
    void followMaster(int32_t module, int32_t field, bool agreed);
    // The unit menu change `field` of `module`, a master's, carried to its
    // slaves' modules.
    void carryUnitChange(int32_t module, int32_t field, int32_t oldUnit);
    // A module's menus, buttons and fields as the core holds them.
    void showModuleFields(int32_t module, const ModuleFields& fields);
    void buildIndicators();

    // Held from open to close; the controls hold references of their own.
    gui::Ref<gui::CBitmap> pageBitmaps[kNumPageBitmaps];
    gui::Ref<gui::CBitmap> labelBitmaps[kNumModuleLabels];
    gui::Ref<gui::CBitmap> panelBitmaps[kNumPanelBitmaps];
    CautionMemory scaleCaution;
    CautionMemory popupCaution;
    // A unit change carried to slaves changes each module once per user
    // edit (the core keeps to the modules changed so far); the question's
    // answer is remembered for the field the user edited (the chain's
    // origin).
    int32_t unitChangeDepth = 0;
    uint32_t unitChangedModules = 0;
    int32_t unitChainOrigin = -1;
    bool mainPageShown = false;
    int32_t userEditDepth = 0;
    gui::CControl* focusedControl = nullptr;
    std::unique_ptr<ModalBoxes> modalBoxes_;
    MessageBoxes* boxes_ = nullptr;
    std::unique_ptr<OldPresetChooser> oldPresetDialog;
};

}  // namespace vyk
