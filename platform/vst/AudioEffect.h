// Our own effect base classes: turn the host's dispatcher calls into virtual
// calls on the plug-in object, and give the plug-in the host services it uses.
// Every entry checks what the host hands over (indices, null pointers) before
// the plug-in sees it, so a careless host cannot crash the instance. Texts
// cross here too: the plug-in's are Mac OS Roman, the host's UTF-8.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/vst/VstAbi.h"
#include "platform/vst/VstKeys.h"

namespace vst {

class AEffEditor;

class AudioEffect {
public:
    AudioEffect(HostCallback audioMaster, int32_t numPrograms, int32_t numParams);
    virtual ~AudioEffect();

    AEffect* getAeffect() { return &cEffect; }

    // Requests from the host.
    virtual intptr_t dispatcher(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt);
    virtual void open() {}
    virtual void close() {}
    virtual void suspend() {}
    virtual void resume() {}
    virtual void setSampleRate(float rate) { sampleRate.store(rate, std::memory_order_relaxed); }
    virtual void setBlockSize(int32_t size) { blockSize.store(size, std::memory_order_relaxed); }
    virtual void processReplacing(float** inputs, float** outputs, int32_t sampleFrames) = 0;
    // Double precision is not offered (no flag); a host that calls it anyway
    // gets silence rather than stale memory.
    virtual void processDoubleReplacing(double** inputs, double** outputs, int32_t sampleFrames);
    virtual void setParameter(int32_t index, float value) {
        (void)index;
        (void)value;
    }
    virtual float getParameter(int32_t index) {
        (void)index;
        return 0.0f;
    }
    virtual void setProgram(int32_t program) { curProgram.store(program, std::memory_order_relaxed); }
    virtual int32_t getProgram() { return curProgram.load(std::memory_order_relaxed); }
    virtual void setProgramName(char* name) { (void)name; }
    virtual void getProgramName(char* name) { name[0] = 0; }
    virtual void getParameterLabel(int32_t index, char* label) {
        (void)index;
        label[0] = 0;
    }
    virtual void getParameterDisplay(int32_t index, char* text) {
        (void)index;
        text[0] = 0;
    }
    virtual void getParameterName(int32_t index, char* text) {
        (void)index;
        text[0] = 0;
    }
    virtual int32_t getChunk(void** data, bool isPreset) {
        (void)data;
        (void)isPreset;
        return 0;
    }
    virtual int32_t setChunk(void* data, int32_t byteSize, bool isPreset) {
        (void)data;
        (void)byteSize;
        (void)isPreset;
        return 0;
    }

    // Set-up the plug-in does in its constructor.
    void setNumInputs(int32_t n) { cEffect.numInputs = n; }
    void setNumOutputs(int32_t n) { cEffect.numOutputs = n; }
    void setUniqueID(int32_t id) { cEffect.uniqueID = id; }
    void setInitialDelay(int32_t delay) { cEffect.initialDelay = delay; }
    void programsAreChunks(bool on = true);
    void canProcessReplacing(bool on = true);
    void setEditor(AEffEditor* e);

    // Host services.
    float getSampleRate() const { return sampleRate.load(std::memory_order_relaxed); }
    int32_t getBlockSize() const { return blockSize.load(std::memory_order_relaxed); }
    // Sets the parameter, then reports it to the host for recording.
    virtual void setParameterAutomated(int32_t index, float value);
    intptr_t callHost(int32_t opcode, int32_t index = 0, intptr_t value = 0, void* ptr = nullptr, float opt = 0.0f);
    HostCallback getHost() const { return audioMaster; }
    AEffEditor* getEditor() const { return editor; }

protected:
    HostCallback audioMaster;
    AEffEditor* editor = nullptr;
    std::atomic<float> sampleRate{44100.0f};
    std::atomic<int32_t> blockSize{1024};
    std::atomic<int32_t> curProgram{0};
    int32_t numPrograms;
    int32_t numParams;
    AEffect cEffect{};
};

class AudioEffectX : public AudioEffect {
public:
    AudioEffectX(HostCallback audioMaster, int32_t numPrograms, int32_t numParams)
        : AudioEffect(audioMaster, numPrograms, numParams) {}

    intptr_t dispatcher(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt) override;

    virtual int32_t processEvents(VstEvents* events) {
        (void)events;
        return 0;
    }
    virtual bool canParameterBeAutomated(int32_t index) { return index >= 0 && index < numParams; }
    virtual bool getProgramNameIndexed(int32_t category, int32_t index, char* text) {
        (void)category;
        (void)index;
        (void)text;
        return false;
    }
    virtual bool getInputProperties(int32_t index, VstPinProperties* p) {
        (void)index;
        (void)p;
        return false;
    }
    virtual bool getOutputProperties(int32_t index, VstPinProperties* p) {
        (void)index;
        (void)p;
        return false;
    }
    virtual int32_t getGetTailSize() { return 0; }
    virtual bool getEffectName(char* name) {
        (void)name;
        return false;
    }
    virtual bool getVendorString(char* text) {
        (void)text;
        return false;
    }
    virtual bool getProductString(char* text) {
        (void)text;
        return false;
    }
    virtual int32_t getVendorVersion() { return 0; }
    virtual int32_t canDo(char* text) {
        (void)text;
        return 0;
    }
    virtual int32_t getPlugCategory() { return 0; }
    virtual bool setBypass(bool on) {
        (void)on;
        return false;
    }
    virtual int32_t getVstVersion() { return kVstVersion; }
    virtual int32_t startProcess() { return 0; }
    virtual int32_t stopProcess() { return 0; }

    // Host services.
    int32_t getMasterVersion();
    bool getHostVendorString(char* text);  // text holds kMaxVendorStrLen + 1 bytes
    bool updateDisplay();
    VstTimeInfo* getTimeInfo(int32_t filter);
    bool beginEdit(int32_t index);
    bool endEdit(int32_t index);
};

// The host's window for the plug-in's own editor.
class AEffEditor {
public:
    explicit AEffEditor(AudioEffect* effect) : effect(effect) {}
    virtual ~AEffEditor() = default;
    virtual bool getRect(ERect** rect) {
        (void)rect;
        return false;
    }
    virtual bool open(void* parentWindow) {
        systemWindow = parentWindow;
        return false;
    }
    virtual void close() { systemWindow = nullptr; }
    virtual void idle() {}
    // Keys the host passes on; true when the editor used the key.
    virtual bool onKeyDown(VstKeyCode& key) {
        (void)key;
        return false;
    }
    virtual bool onKeyUp(VstKeyCode& key) {
        (void)key;
        return false;
    }
    // Private requests of a development host or a test (see the plug-in's
    // hooks); 0 for a request the editor does not know.
    virtual intptr_t internalRequest(intptr_t command, void* ptr) {
        (void)command;
        (void)ptr;
        return 0;
    }
    bool isOpen() const { return systemWindow != nullptr; }

protected:
    AudioEffect* effect;
    void* systemWindow = nullptr;
};

}  // namespace vst

// Defined by the plug-in: creates one effect object for a host.
vst::AudioEffect* createEffectInstance(vst::HostCallback audioMaster);
