#pragma once

namespace platform {

// The questions the start-up probe asks of the system, step by step, from
// the oldest capability the game needs to the newest.
class CapabilityProbe {
  public:
    virtual ~CapabilityProbe() = default;
    // The system's version; false when it cannot be read. ntFamily selects
    // the short path of the probe that only checks for input.
    virtual bool ReadSystemVersion(int& major, bool& ntFamily) = 0;
    virtual bool LoadVideoLibrary() = 0;      // the video subsystem starts
    virtual bool FindVideoEntry() = 0;        // a render driver is there
    virtual bool CreateVideoObject() = 0;     // a display can be reached
    virtual bool VideoSecondInterface() = 0;  // the driver describes itself
    virtual bool LoadInputLibrary() = 0;      // keyboard state is available
    virtual bool FindInputEntry() = 0;        // the mouse can be read
    virtual bool SetCooperation() = 0;        // the event queue runs
    virtual bool CreatePrimarySurface() = 0;  // an 800 x 600 16-bit surface
    virtual bool SurfaceInterface3() = 0;     // 16-bit pixel formats convert
    virtual bool SurfaceInterface4() = 0;     // formats with alpha convert
    virtual bool CreateMusicObject() = 0;     // an audio driver is there
    virtual bool FindVideoEntryEx() = 0;      // a software renderer is there
    virtual bool CreateVideoObjectEx() = 0;   // it draws on the surface
    // Gives back what the probe took; a video subsystem it started stays up
    // for the window.
    virtual void Finish() = 0;
};

// Answers from SDL.
class SdlCapabilityProbe : public CapabilityProbe {
  public:
    ~SdlCapabilityProbe() override;
    bool ReadSystemVersion(int& major, bool& ntFamily) override;
    bool LoadVideoLibrary() override;
    bool FindVideoEntry() override;
    bool CreateVideoObject() override;
    bool VideoSecondInterface() override;
    bool LoadInputLibrary() override;
    bool FindInputEntry() override;
    bool SetCooperation() override;
    bool CreatePrimarySurface() override;
    bool SurfaceInterface3() override;
    bool SurfaceInterface4() override;
    bool CreateMusicObject() override;
    bool FindVideoEntryEx() override;
    bool CreateVideoObjectEx() override;
    void Finish() override;

  private:
    void* surface_ = nullptr;
};

// Starts the platform layer (SDL's core); false when it cannot start.
// StopPlatform ends all of it, also the video subsystem the probe started.
bool StartPlatform();
void StopPlatform();

}  // namespace platform
