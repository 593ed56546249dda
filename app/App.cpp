#include "app/App.h"

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/ContentValidation.h"
#include "app/InputBridge.h"
#include "app/LiveReload.h"
#include "app/MainSceneCheck.h"
#include "app/Report.h"
#include "app/Screenshot.h"
#include "app/ScriptRunner.h"
#include "app/StateDump.h"
#include "app/StopSignal.h"
#include "app/gl/Renderer.h"
#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "engine/content/Validate.h"
#include "engine/core/Handle.h"
#include "engine/core/Core.h"
#include "engine/core/RunOptions.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Key.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PrefKeys.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/reporting/AnalyticsClient.h"
#include "game/reporting/AnalyticsSettings.h"
#include "game/services/LogController.h"

#ifdef __EMSCRIPTEN__
#include "app/web/BrowserAudioBackend.h"
#include "app/web/BrowserFrameStats.h"
#include "app/web/BrowserHapticBackend.h"
#include "app/web/BrowserStorage.h"
#include "app/web/BrowserWindow.h"

#include <emscripten/emscripten.h>
#else
#include "app/SdlAudioBackend.h"
#include "app/SdlHapticBackend.h"
#include "app/SdlKeyMap.h"
#include "app/SdlWindow.h"

#include <SDL.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <map>
#include <memory>
#include <string_view>

namespace app {

namespace {

// The platform under the session: SDL on the desktop, the page's canvas and Web Audio in a browser.
#ifdef __EMSCRIPTEN__
using Window = BrowserWindow;
using AudioDevice = BrowserAudioBackend;
using HapticDevice = BrowserHapticBackend;

uint64_t PerformanceCounter() {
    return static_cast<uint64_t>(emscripten_get_now() * 1000.0);
}
double PerformanceFrequency() {
    return 1e6;
}
#else
using Window = SdlWindow;
using AudioDevice = SdlAudioBackend;
using HapticDevice = SdlHapticBackend;

uint64_t PerformanceCounter() {
    return SDL_GetPerformanceCounter();
}
double PerformanceFrequency() {
    return static_cast<double>(SDL_GetPerformanceFrequency());
}
#endif

constexpr double HeadlessDelta = 1.0 / 60.0;
/// Headless runs without a script, --frames or --levels stop here (one minute of play).
constexpr int64_t DefaultHeadlessFrames = 60 * 60;
/// Headless runs with --levels N stop after N times this if the levels have not ended them (ten
/// minutes of play a level: a level with its minigames takes two or three).
constexpr int64_t LevelHeadlessFrames = 60 * 60 * 10;
/// --screenshot without --frames or a script: the first frame has run Start and one Update.
constexpr int64_t DefaultScreenshotFrames = 2;

/// Whether the command line named --log-level at all: asking for the default level still means the
/// log is wanted, which the parsed value alone cannot tell.
bool logLevelGiven = false;

bool NamesLogLevel(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--log-level" || arg.rfind("--log-level=", 0) == 0) return true;
    }
    return false;
}

bool HasDisplay() {
#ifdef __EMSCRIPTEN__
    return true; // the page's canvas
#endif
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

class Session final : public ScriptHost {
public:
    explicit Session(const AppConfig& config) : config(config) {}
    ~Session() override;

    int Run();
    /// The set-up and the loop's start; -1 when the frames may run, else the run's exit status.
    int Begin();
    /// One turn of the frame loop: -1 to go on, else what the loop ends with (for Finish).
    int Frame();
    int Finish(int status);

    void FingerDown(float x, float y) override { FeedFingerDown(*world, 0, x, y), lastFinger = {x, y}; }
    void FingerMove(float x, float y) override { FeedFingerMove(*world, 0, x, y), lastFinger = {x, y}; }
    void FingerUp() override { FeedFingerUp(*world, 0, lastFinger.x, lastFinger.y); }
    bool Click(std::string_view name, std::string& error) override {
        return ClickButton(*world, name, error);
    }
    bool Raise(std::string_view name, std::string& error) override;
    bool EndRun(bool won, std::string& error) override;
    void KeyPress(engine::Key key) override { FeedKeyPress(*world, key); }
    bool Dump(std::string& error) override { return PrintDump(*world, error); }
    bool Screenshot(const std::string& path, std::string& error) override;

private:
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
    };

    // The set-up, in order; each false (said on stderr) stops the run before its first frame.
    int Setup();
    void SetUpLogging();
    bool FindContent();
    bool LoadScriptFile();
    bool CheckScriptScreenshots(const std::vector<ScriptCommand>& commands);
    /// Screenshot target, and whether the run has a window.
    bool ChooseOutput();
    void SetUpWorld();
    [[nodiscard]] std::string FirstSceneName() const;
    /// The first scene, checked; false when it cannot start the run.
    bool CheckFirstScene();
    /// The window, or the offscreen surface of --screenshot.
    bool OpenWindow();
    bool OpenGraphics(bool offscreen, std::string& error);
    void SetUpRunOptions();
    void OpenPreferences();
    void ApplyPrefArguments();
    void SetUpAnalytics();
    void OpenDevices();
    void StartPlay();
    /// Windowed runs (or --live-reload) watch the content folder from here on.
    void StartLiveReload();

    /// A changed file or F5: the content is checked first; clean, the running scene is built again
    /// from it (stored progress lives in the preferences, which a reload keeps); broken, the running
    /// level stays and the errors show on screen until a reload succeeds.
    void ReloadContent(const std::string& why, bool fromChanges);
    void ShowReloadError(const std::string& message);
    [[nodiscard]] double RealSeconds() const;

    void BeginLoop();
    void PollEvents();
#ifdef __EMSCRIPTEN__
    void HandleEvent(const BrowserEvent& event);
    /// The data folder lives in the browser's IndexedDB: each store flush is written through.
    void SyncStorage();
#else
    void HandleEvent(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& event);
#endif
    [[nodiscard]] Point ToLogical(float windowX, float windowY) const;
    void Draw();
    bool Capture(std::vector<uint8_t>& rgba, int& width, int& height, std::string& error);
    void Pace(uint64_t frameStart);

    /// An --autoplay --levels run that stopped before its levels were won fails, saying where.
    int CheckAutoplayLevels(int status);

    const AppConfig& config;
    std::string contentRoot;
    bool headless = false;
    bool screenshotMode = false;
    /// What ended the frame loop, for messages.
    std::string stopReason = "the run ended";

    // Declared before the world: they must outlive it (components stop sounds and read assets while
    // the world tears down; the renderer needs the context).
    std::unique_ptr<engine::content::ContentLibrary> library;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<HapticDevice> haptics;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<ScriptRunner> script;
    std::unique_ptr<Autoplay> autoplay;
    std::unique_ptr<LiveReload> liveReload;
    bool reloadRequested = false; // F5, acted on between frames
    engine::Handle<engine::Text> reloadErrorText;

    bool quit = false;
    bool paused = false;
    bool mouseDown = false;
#ifndef __EMSCRIPTEN__
    int vsyncFor = 0; // target frame rate vsync was last set for
#endif
    double lastDrawCallReport = -1.0;
    Point lastFinger;
    std::map<int64_t, int> touchFingers; // SDL finger id -> our finger number
    int nextTouchFinger = 1;

    // The frame loop's state, kept between the turns a browser drives one by one.
    int64_t frameLimit = -1;
    int64_t bound = -1;
    uint64_t last = 0;
    int64_t frames = 0;
#ifdef __EMSCRIPTEN__
    int64_t syncedSaves = 0;
#endif
};

Session::~Session() {
    // Components' OnDestroy may still play or stop sounds: the world goes before the devices.
    script.reset();
    autoplay.reset();
    world.reset();
    renderer.reset();
    window.reset();
}

bool Session::Raise(std::string_view name, std::string& error) {
    auto& options = world->Service<engine::RunOptions>();
    if (!options.raiseEvent) {
        error = "raise \"" + std::string(name) + "\": the game registered no events to raise";
        return false;
    }
    if (!options.raiseEvent(name)) {
        error = "raise: unknown game event \"" + std::string(name) + "\"";
        return false;
    }
    return true;
}

bool Session::EndRun(bool won, std::string& error) {
    game::GameManager* run = game::GameManager::Instance();
    if (!run) {
        error = std::string(won ? "win" : "lose") +
                ": the content holds no GameManager asset, so there is no run to end; add one under "
                "content/assets";
        return false;
    }
    if (won)
        run->WinGame();
    else
        run->LoseGame();
    return true;
}

int Session::Setup() {
#ifndef __EMSCRIPTEN__
    // First of all, so a stop reaches a run stuck in its set-up (a script read from a pipe) too.
    StopSignal::Install();
#endif
    SetUpLogging();
    if (!FindContent()) return BadUsageExit;
    if (config.validateContent) return ValidateContent(contentRoot, FirstSceneName());
    if (!LoadScriptFile() || !ChooseOutput()) return BadUsageExit;
    SetUpWorld();
    // Before any window opens: a run that cannot start should not flash one.
    if (!CheckFirstScene() || !OpenWindow()) return BadUsageExit;
    SetUpRunOptions();
    OpenPreferences();
    ApplyPrefArguments();
    SetUpAnalytics();
    if (!headless) OpenDevices();
    StartPlay();
    StartLiveReload();
    return -1;
}

void Session::SetUpLogging() {
    engine::LogLevel level = engine::LogLevel::Info;
    if (engine::Log::ParseLevel(config.logLevel, level)) engine::Log::SetLevel(level);
}

bool Session::FindContent() {
    const auto root = engine::content::FindContentRoot(config.contentDir, config.executablePath,
                                                       {GAME_SOURCE_DIR "/content"});
    if (!root) {
        std::fprintf(stderr, "game: no content folder found (pass --content DIR)\n");
        return false;
    }
    contentRoot = *root;
    return true;
}

bool Session::LoadScriptFile() {
    if (config.scriptPath.empty()) return true;
    std::vector<ScriptCommand> commands;
    std::string error;
    // The whole script is read first, so a bad line stops the run before any frame.
    if (!LoadScript(config.scriptPath, commands, error)) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        return false;
    }
    if (!CheckScriptScreenshots(commands)) return false;
    script = std::make_unique<ScriptRunner>(std::move(commands), *this);
    script->SetSource(config.scriptPath);
    return true;
}

bool Session::ChooseOutput() {
    screenshotMode = !config.screenshotPath.empty();
    if (std::string error; screenshotMode && !CheckPngTarget(config.screenshotPath, error)) {
        std::fprintf(stderr, "game: --screenshot %s\n", error.c_str());
        return false;
    }
    headless = config.headless || screenshotMode;
    if (!headless && !HasDisplay()) {
        engine::Log::Info("no display (DISPLAY and WAYLAND_DISPLAY are unset): running headless");
        headless = true;
    }
#ifndef __EMSCRIPTEN__
    // SDL's own handlers would turn the signals into a quit event only while events are pumped;
    // ours also reach headless runs, which pump none.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
#endif
    return true;
}

void Session::SetUpWorld() {
    library = std::make_unique<engine::content::ContentLibrary>(contentRoot);
    world = std::make_unique<engine::World>();
    library->Install(*world);
    world->Service<engine::TextureLibrary>().SetRoot(contentRoot);
    // The physics settings name the layers ("Gate", "PlinkoBall"): they must exist before any
    // template that sets one is compiled.
    world->Service<engine::PhysicsWorld>();
}

std::string Session::FirstSceneName() const {
    return config.scene.empty() ? std::string(MainSceneName) : config.scene;
}

bool Session::OpenWindow() {
    std::string error;
    if (!headless && !OpenGraphics(false, error)) {
        engine::Log::Info("no window (" + error + "): running headless");
        headless = true;
    }
    if (screenshotMode && !OpenGraphics(true, error)) {
        std::fprintf(stderr, "game: --screenshot: %s\n", error.c_str());
        return false;
    }
    return true;
}

bool Session::OpenGraphics(bool offscreen, std::string& error) {
    window = Window::Create(offscreen, error);
    if (!window) {
        error = "OpenGL is unavailable: " + error;
        return false;
    }
    renderer = Renderer::Create(error);
    if (!renderer) {
        error = "the renderer could not start: " + error;
        window.reset();
        return false;
    }
    return true;
}

void Session::SetUpRunOptions() {
    auto& options = world->Service<engine::RunOptions>();
    options.headless = headless;
    options.autoplay = config.autoplay;
    options.levels = config.levels;
    options.traceEvents = config.traceEvents;
    options.keepLogs = headless || !config.scriptPath.empty() || config.autoplay || config.dumpState ||
                       screenshotMode || config.validateContent || !config.reportPath.empty() || logLevelGiven;
    options.seed = config.seed ? *config.seed : engine::Random::DrawSeed();
    world->GetRandom().Seed(options.seed);
    if (config.seed)
        engine::Log::Info("seed " + std::to_string(options.seed));
    else
        engine::Log::Info("seed " + std::to_string(options.seed) + " (drawn; --seed " +
                          std::to_string(options.seed) + " repeats this run)");
}

void Session::OpenPreferences() {
    auto& prefs = world->Service<engine::PreferenceStore>();
    if (!config.dataDir.empty()) {
        // A folder that cannot be used never stops the game: the store has said so once and keeps
        // this run's preferences in memory.
        prefs.OpenDirectory(config.dataDir);
    } else if (!headless) {
        prefs.OpenDirectory(engine::PreferenceStore::DefaultDataDirectory());
    } else {
        engine::Log::Info("preferences in memory only (headless without --data-dir)");
    }
}

void Session::ApplyPrefArguments() {
    // A key that nothing declares is most likely mistyped: it is set as asked, and said once.
    std::vector<std::string> warned;
    const auto check = [&warned](const char* option, const std::string& key) {
        if (engine::PrefKeys::Find(key) || std::find(warned.begin(), warned.end(), key) != warned.end())
            return;
        warned.push_back(key);
        engine::Log::Warning(std::string(option) + " \"" + key +
                             "\": the game stores no key of that name, so nothing will read it (it is set "
                             "anyway); the known keys are " +
                             engine::PrefKeys::KnownKeysText());
    };
    auto& prefs = world->Service<engine::PreferenceStore>();
    for (const auto& [key, value] : config.prefInts) {
        check("--pref-int", key);
        prefs.SetInt(key, value);
    }
    for (const auto& [key, value] : config.prefFloats) {
        check("--pref-float", key);
        prefs.SetFloat(key, value);
    }
    for (const auto& [key, value] : config.prefStrings) {
        check("--pref-string", key);
        prefs.SetString(key, value);
    }
}

void Session::SetUpAnalytics() {
    // The queue and the settings file live beside the preferences; a headless run without a data
    // folder keeps its events in memory and reads no settings file.
    std::string dataDir = config.dataDir;
    if (dataDir.empty() && !headless) dataDir = engine::PreferenceStore::DefaultDataDirectory();
    world->Service<game::AnalyticsClient>().Configure(
        game::AnalyticsSettings::Load(dataDir, config.analyticsEndpoint), dataDir);
}

void Session::OpenDevices() {
    audio = AudioDevice::Open(contentRoot + "/sounds");
    world->Service<engine::AudioSystem>().SetBackend(audio.get());
    haptics = std::make_unique<HapticDevice>();
    world->Service<engine::HapticSystem>().SetBackend(haptics.get());
}

void Session::StartPlay() {
    // A plain windowed run goes quiet once its first scene is up; every other kind keeps its log.
    game::LogController::Install(*world);
    world->LoadScene(FirstSceneName());
    if (config.autoplay) autoplay = std::make_unique<Autoplay>(*world, config.levels);
    if (window && !window->Offscreen()) world->AddFrameHook(engine::FramePhase::Draw, 0, [this] { Draw(); });
}

void Session::StartLiveReload() {
    // Scripted and headless runs must play what they were started with, unless asked.
#ifdef __EMSCRIPTEN__
    // The packed content never changes under a page.
    return;
#endif
    const bool windowed = window && !window->Offscreen() && config.scriptPath.empty();
    if (!windowed && !config.liveReload) return;
    liveReload = std::make_unique<LiveReload>(contentRoot);
    engine::Log::Info("live reload: watching " + contentRoot + " (F5 reloads at once)");
}

double Session::RealSeconds() const {
    return static_cast<double>(PerformanceCounter()) / PerformanceFrequency();
}

void Session::ReloadContent(const std::string& why, bool fromChanges) {
    constexpr size_t shownErrors = 5;
    std::string errors;
    size_t errorCount = 0;
    // The check would log each problem as it finds it; they are said once below, together.
    const bool logging = engine::Log::IsEnabled();
    engine::Log::SetEnabled(false);
    const auto problems = engine::content::ValidateAll(contentRoot);
    engine::Log::SetEnabled(logging);
    for (const auto& p : problems) {
        if (p.severity != engine::content::Severity::Error) continue;
        if (errorCount++ < shownErrors) errors += p.ToString() + "\n";
    }
    if (errorCount > shownErrors) errors += "... and " + std::to_string(errorCount - shownErrors) + " more\n";
    if (errorCount > 0) {
        const std::string message = "live reload (" + why + "): " + std::to_string(errorCount) +
                                    " content error(s); the running level stays until they are fixed:\n" +
                                    errors;
        engine::Log::Error(message);
        ShowReloadError(message);
        return;
    }

    // Templates, scenes and levels are read again on their next use once their text is replaced;
    // every one is replaced, as a template keeps what it compiled from the ones it includes.
    std::vector<std::string> readOnce;
    for (const std::string& rel : library->AllJsonFiles()) {
        const bool rebuilt = rel.rfind("templates/", 0) == 0 || rel.rfind("scenes/", 0) == 0 ||
                             rel.rfind("levels/", 0) == 0;
        if (!rebuilt) continue;
        std::ifstream in(contentRoot + "/" + rel, std::ios::binary);
        if (!in) continue; // removed since the check: its last text stays
        std::ostringstream text;
        text << in.rdbuf();
        library->AddFile(rel, text.str());
    }
    if (fromChanges && liveReload)
        for (const std::string& rel : liveReload->Changed())
            if (rel.rfind("templates/", 0) != 0 && rel.rfind("scenes/", 0) != 0 && rel.rfind("levels/", 0) != 0)
                readOnce.push_back(rel);
    for (const std::string& rel : readOnce)
        engine::Log::Warning("live reload: " + library->DisplayPath(rel) +
                             " is read once per run (data assets, animations, sounds, textures): restart the "
                             "game to see that change");

    const engine::Scene* active = world->ActiveScene();
    const std::string scene = active && !active->GetName().empty() ? active->GetName() : FirstSceneName();
    engine::Log::Info("live reload (" + why + "): content is clean, reloading scene \"" + scene + "\"");
    // The error label belonged to the old scene and goes with it.
    reloadErrorText = nullptr;
    world->LoadScene(scene);
}

void Session::ShowReloadError(const std::string& message) {
    if (engine::Text* shown = reloadErrorText.Get()) {
        shown->SetText(message);
        return;
    }
    // Built in the running scene, over everything else, so a screenshot shows it too.
    engine::GameObject& root = world->CreateObject("LiveReloadError");
    root.AddComponent<engine::RectTransform>();
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortingOrder = 10000;
    // A dark strip across the top, readable over the HUD and the track.
    engine::GameObject& panel = world->CreateObject("LiveReloadErrorPanel", &root.GetTransform());
    auto& strip = panel.AddComponent<engine::RectTransform>();
    strip.anchorMin = {0.0f, 1.0f};
    strip.anchorMax = {1.0f, 1.0f};
    strip.pivot = {0.5f, 1.0f};
    strip.sizeDelta = {0.0f, 260.0f};
    auto& shade = panel.AddComponent<engine::Image>();
    shade.color = engine::Color{0.0f, 0.0f, 0.0f, 0.85f};
    shade.raycastTarget = false; // the buttons under it must still take touches
    engine::GameObject& label = world->CreateObject("LiveReloadErrorText", &panel.GetTransform());
    auto& box = label.AddComponent<engine::RectTransform>();
    box.anchorMin = {0.0f, 0.0f};
    box.anchorMax = {1.0f, 1.0f};
    box.pivot = {0.5f, 0.5f};
    box.sizeDelta = {-24.0f, -24.0f};
    engine::Text& text = label.AddComponent<engine::Text>();
    text.color = engine::Color{1.0f, 0.45f, 0.4f, 1.0f};
    text.fontSize = 18.0f;
    text.alignment = engine::TextAnchor::UpperLeft;
    text.richText = false; // file names and messages may hold '<'
    text.wrap = true;
    text.SetText(message);
    reloadErrorText = text;
}

Session::Point Session::ToLogical(float windowX, float windowY) const {
    int w = Window::LogicalWidth, h = Window::LogicalHeight;
    if (window) window->WindowSize(w, h);
    return {windowX * Window::LogicalWidth / static_cast<float>(std::max(1, w)),
            windowY * Window::LogicalHeight / static_cast<float>(std::max(1, h))};
}

#ifdef __EMSCRIPTEN__
void Session::HandleEvent(const BrowserEvent& e) {
    using Type = BrowserEvent::Type;
    switch (e.type) {
    case Type::Hidden:
        // A hidden page gets no animation frames; its data is written out now, as it may be closed.
        paused = true;
        FlushBrowserStorage();
        break;
    case Type::Shown:
        // The hidden page got no frames at all: its time away does not count as game time.
        paused = false;
        last = PerformanceCounter();
        break;
    case Type::MouseDown:
        mouseDown = true;
        lastFinger = {e.x, e.y};
        FeedFingerDown(*world, 0, e.x, e.y);
        break;
    case Type::MouseMove:
        if (!mouseDown) break;
        lastFinger = {e.x, e.y};
        FeedFingerMove(*world, 0, e.x, e.y);
        break;
    case Type::MouseUp:
        if (!mouseDown) break;
        mouseDown = false;
        lastFinger = {e.x, e.y};
        FeedFingerUp(*world, 0, e.x, e.y);
        break;
    case Type::TouchStart: {
        const int finger = nextTouchFinger++;
        touchFingers[e.touch] = finger;
        FeedFingerDown(*world, finger, e.x, e.y);
        break;
    }
    case Type::TouchMove: {
        auto it = touchFingers.find(e.touch);
        if (it != touchFingers.end()) FeedFingerMove(*world, it->second, e.x, e.y);
        break;
    }
    case Type::TouchEnd: {
        auto it = touchFingers.find(e.touch);
        if (it == touchFingers.end()) break;
        FeedFingerUp(*world, it->second, e.x, e.y);
        touchFingers.erase(it);
        if (touchFingers.empty()) nextTouchFinger = 1;
        break;
    }
    case Type::KeyDown:
        FeedKeyDown(*world, e.key);
        break;
    case Type::KeyUp:
        FeedKeyUp(*world, e.key);
        break;
    }
}

void Session::PollEvents() {
    for (const BrowserEvent& event : window->TakeEvents())
        HandleEvent(event);
}

void Session::SyncStorage() {
    const int64_t saves = world->Service<engine::PreferenceStore>().SaveCount();
    if (saves == syncedSaves) return;
    syncedSaves = saves;
    FlushBrowserStorage();
}
#else

void Session::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        quit = true;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            paused = true;
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                   e.window.event == SDL_WINDOWEVENT_RESTORED) {
            paused = false;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseDown = true;
        lastFinger = ToLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        FeedFingerDown(*world, 0, lastFinger.x, lastFinger.y);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) break;
        lastFinger = ToLogical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        FeedFingerMove(*world, 0, lastFinger.x, lastFinger.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown) break;
        mouseDown = false;
        lastFinger = ToLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        FeedFingerUp(*world, 0, lastFinger.x, lastFinger.y);
        break;
    case SDL_FINGERDOWN: {
        const int finger = nextTouchFinger++;
        touchFingers[e.tfinger.fingerId] = finger;
        FeedFingerDown(*world, finger, e.tfinger.x * Window::LogicalWidth,
                       e.tfinger.y * Window::LogicalHeight);
        break;
    }
    case SDL_FINGERMOTION: {
        auto it = touchFingers.find(e.tfinger.fingerId);
        if (it != touchFingers.end())
            FeedFingerMove(*world, it->second, e.tfinger.x * Window::LogicalWidth,
                           e.tfinger.y * Window::LogicalHeight);
        break;
    }
    case SDL_FINGERUP: {
        auto it = touchFingers.find(e.tfinger.fingerId);
        if (it == touchFingers.end()) break;
        FeedFingerUp(*world, it->second, e.tfinger.x * Window::LogicalWidth,
                     e.tfinger.y * Window::LogicalHeight);
        touchFingers.erase(it);
        if (touchFingers.empty()) nextTouchFinger = 1;
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(e.key);
        break;
    default:
        break;
    }
}

void Session::HandleKey(const SDL_KeyboardEvent& e) {
    if (e.keysym.sym == SDLK_F5) {
        if (e.type == SDL_KEYDOWN && !e.repeat && liveReload) reloadRequested = true;
        return;
    }
    engine::Key key{};
    // Keys the game has no name for are not its business; a held key's repeats are one press.
    if (e.repeat || !KeyFromSdl(e.keysym.sym, key)) return;
    if (e.type == SDL_KEYDOWN)
        FeedKeyDown(*world, key);
    else
        FeedKeyUp(*world, key);
}

void Session::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event);
}
#endif

void Session::Draw() {
    if (!renderer || !window) return;
    int w = 0, h = 0;
    window->DrawableSize(w, h);
    world->Service<engine::Screen>().SetSize(w, h);
    renderer->Render(*world, w, h);
    if (engine::Log::WouldLog(engine::LogLevel::Debug)) {
        const double now = world->Clock().unscaledTime;
        if (now - lastDrawCallReport >= 1.0) {
            lastDrawCallReport = now;
            engine::Log::Debug("draw calls: " + std::to_string(renderer->LastDrawCalls()));
        }
    }
}

bool Session::Capture(std::vector<uint8_t>& rgba, int& width, int& height, std::string& error) {
    if (!renderer) {
        // Headless runs open the offscreen surface on the first screenshot only.
        if (!OpenGraphics(true, error)) return false;
    }
    window->DrawableSize(width, height);
    world->Service<engine::Screen>().SetSize(width, height);
    renderer->Render(*world, width, height);
    if (!renderer->ReadPixels(width, height, rgba)) {
        error = "the renderer could not read the frame back";
        return false;
    }
    return true;
}

bool Session::Screenshot(const std::string& path, std::string& error) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!Capture(rgba, w, h, error)) return false;
    return WritePng(path, w, h, rgba, error);
}

void Session::Pace(uint64_t frameStart) {
#ifdef __EMSCRIPTEN__
    // The browser calls each frame on the display's refresh; sleeping would only stall the page.
    (void)frameStart;
#else
    const int target = world->Clock().targetFrameRate;
    if (target != vsyncFor) {
        // -1 asks for the display's pace (vsync); a set rate is kept by sleeping instead.
        window->SetVsync(target <= 0);
        vsyncFor = target;
    }
    if (target <= 0) return;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double budget = 1.0 / target;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
#endif
}

void Session::BeginLoop() {
    frameLimit = config.frames;
    if (frameLimit < 0 && screenshotMode && !script) frameLimit = DefaultScreenshotFrames;
    bound = -1;
    if (headless && frameLimit < 0 && !script)
        bound = config.levels > 0 ? LevelHeadlessFrames * config.levels : DefaultHeadlessFrames;
    last = PerformanceCounter();
    frames = 0;
}

int Session::Frame() {
    if (quit) {
        stopReason = "the window was closed";
        return 0;
    }
    if (StopSignal::Requested()) {
        engine::Log::Info("stopping on signal");
        stopReason = "a stop signal";
        return 0;
    }
    auto& options = world->Service<engine::RunOptions>();
    const bool interactive = window && !window->Offscreen();
    if (interactive) PollEvents();
    if (quit) {
        stopReason = "the window was closed";
        return 0;
    }
    if (paused) {
        // Nothing runs while the window is in the background; the pause does not count as time.
#ifndef __EMSCRIPTEN__
        SDL_WaitEventTimeout(nullptr, 100);
#endif
        last = PerformanceCounter();
        return -1;
    }
#ifdef __EMSCRIPTEN__
    // A page playing a script steps it as a headless run would (so it plays the same frames as the
    // desktop's run of that script), then goes on in real time for the player.
    const bool fixed = headless || (script && !script->Finished());
#else
    const bool fixed = headless;
#endif
    const uint64_t now = PerformanceCounter();
    const double delta = fixed ? HeadlessDelta : static_cast<double>(now - last) / PerformanceFrequency();
    last = now;
    if (script) {
        if (!script->BeforeFrame(delta)) {
            std::fprintf(stderr, "game: %s\n", script->Error().c_str());
            return BadUsageExit;
        }
        if (script->Finished() && headless && config.frames < 0) {
            stopReason = "the script ended";
            return 0;
        }
    }
    world->Step(static_cast<float>(delta));
    if (interactive) {
        if (haptics) haptics->Update();
        window->Swap();
    }
#ifdef __EMSCRIPTEN__
    SyncStorage();
#endif
    ++frames;
    if (liveReload) {
        if (liveReload->Poll(RealSeconds())) {
            const auto& changed = liveReload->Changed();
            ReloadContent(changed.size() == 1 ? changed.front() + " changed"
                                              : std::to_string(changed.size()) + " files changed",
                          true);
        } else if (reloadRequested) {
            ReloadContent("F5", false);
        }
        reloadRequested = false;
    }
    if (options.QuitRequested()) {
        stopReason = "the game asked to stop";
        return options.ExitCode();
    }
    if (frameLimit >= 0 && frames >= frameLimit) {
        stopReason = "the frame limit of " + std::to_string(frameLimit) + " frames";
        return 0;
    }
    if (bound >= 0 && frames >= bound) {
        engine::Log::Info("headless run stopped after " + std::to_string(frames) +
                          " frames (pass --frames N to run longer)");
        stopReason =
            "the headless frame limit of " + std::to_string(bound) + " frames (--frames N runs longer)";
        return 0;
    }
    if (interactive) Pace(now);
    return -1;
}

int Session::Begin() {
    if (const int early = Setup(); early >= 0) return early;
    BeginLoop();
    return -1;
}

int Session::Run() {
    if (const int early = Begin(); early >= 0) return early;
    for (;;)
        if (const int status = Frame(); status >= 0) return Finish(status);
}

int Session::Finish(int status) {
    std::string error;
    if (status == 0 && screenshotMode && !Screenshot(config.screenshotPath, error)) {
        std::fprintf(stderr, "game: --screenshot %s\n", error.c_str());
        status = BadUsageExit;
    }
    if (config.dumpState && !PrintDump(*world, error)) {
        std::fprintf(stderr, "game: --dump-state: %s\n", error.c_str());
        if (status == 0) status = BadUsageExit;
    }
    status = CheckAutoplayLevels(status);
    world->Service<engine::PreferenceStore>().Save();
    // What the game printed on its own (--trace-events) is checked here, once: a lost line is a
    // failed run too.
    errno = 0;
    if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && status == 0) {
        const std::string why = errno != 0 ? std::string(": ") + std::strerror(errno) : std::string();
        std::fprintf(stderr, "game: standard output refused some of what the run printed (a full disk?)%s\n",
                     why.c_str());
        status = BadUsageExit;
    }
    return status;
}

int Session::CheckAutoplayLevels(int status) {
    // A run that already failed for its own reason keeps that reason and status.
    if (!autoplay || autoplay->Done() || (status != 0 && status != Autoplay::UnfinishedExit)) return status;
    const std::string why = autoplay->Lost() ? "the run was lost" : stopReason;
    std::fprintf(stderr, "game: autoplay stopped (%s) in %s, with %d of %d levels won\n", why.c_str(),
                 autoplay->Where().c_str(), autoplay->LevelsWon(), autoplay->Levels());
    return Autoplay::UnfinishedExit;
}

bool Session::CheckScriptScreenshots(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& c : commands) {
        std::string error;
        if (c.op == ScriptOp::Screenshot && !CheckPngTarget(c.text, error)) {
            std::fprintf(stderr, "game: %s:%d: %s\n", config.scriptPath.c_str(), c.line, error.c_str());
            return false;
        }
    }
    return true;
}

bool Session::CheckFirstScene() {
    const std::string name = FirstSceneName();
    const auto problem = CheckMainScene(*library, name);
    if (!problem) return true;
    const std::string option = config.scene.empty() ? "" : "--scene " + name + ": ";
    std::fprintf(stderr, "game: %s%s\n", option.c_str(), problem->ToString().c_str());
    return false;
}

#ifdef __EMSCRIPTEN__
void BrowserFrame(void* user) {
    auto* session = static_cast<Session*>(user);
    const double start = emscripten_get_now();
    const int status = session->Frame();
    CountBrowserFrame(emscripten_get_now() - start);
    if (status < 0) return;
    // The run has ended (a frame limit, the game's own quit, a script error): the page keeps its
    // last frame, and its console the reason.
    emscripten_cancel_main_loop();
    const int exit = session->Finish(status);
    delete session;
    FlushBrowserStorage();
    std::fprintf(stderr, "game: the run ended with status %d\n", exit);
}
#endif

} // namespace

#ifdef __EMSCRIPTEN__
int Run(const AppConfig& config) {
    // The browser owns the loop: main returns at once, and the session lives on in the frames the
    // page calls, one per display refresh.
    static AppConfig kept;
    kept = config;
    auto* session = new Session(kept);
    if (const int early = session->Begin(); early >= 0) {
        delete session;
        return early;
    }
    emscripten_set_main_loop_arg(&BrowserFrame, session, 0, false);
    return 0;
}
#else
int Run(const AppConfig& config) {
    int status = 0;
    {
        Session session(config);
        status = session.Run();
    }
    SDL_Quit();
    return status;
}
#endif

int Main(int argc, char** argv) {
    AppConfig config;
    if (const int early = ParseCommandLine(argc, argv, config); early >= 0) return early;
    logLevelGiven = NamesLogLevel(argc, argv);
#ifdef __EMSCRIPTEN__
    if (!config.reportPath.empty()) {
        // The report plays each level in a child process of the executable: a page has none.
        std::fprintf(stderr, "game: --report needs the desktop game (it runs copies of the executable)\n");
        return BadUsageExit;
    }
#else
    if (!config.reportPath.empty()) return RunReport(config);
#endif
    return Run(config);
}

} // namespace app
