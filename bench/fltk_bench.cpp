// The raw-toolkit side of the benchmarks: the jobs of the Tcl scripts done by
// a C++ program that uses FLTK directly, timed with Google Benchmark.
//
//   brennic_bench_fltk JOB ?-name value ...?
//
// JOB and its parameters are those of the script jobs (bench/rows/*.tcl);
// -mintime sets Google Benchmark's minimum time per benchmark. The figures
// are written as the script jobs write them ("result KEY VALUE" lines, then
// "done"), so that the driver reads both alike.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_JPEG_Image.H>
#include <FL/Fl_PNG_Image.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace brennic::bench {

namespace {

using Clock = std::chrono::steady_clock;

const Fl_Color kColors[] = {FL_RED, FL_GREEN, FL_BLUE, FL_YELLOW, FL_CYAN, FL_MAGENTA, FL_WHITE, FL_GRAY};
const Fl_Boxtype kReliefs[] = {FL_UP_BOX, FL_DOWN_BOX, FL_ENGRAVED_BOX, FL_EMBOSSED_BOX, FL_FLAT_BOX};

// The job's -name value pairs.
class Params {
public:
    void Set(const std::string& name, const std::string& value) { values_[name] = value; }
    bool Has(const std::string& name) const { return values_.count(name) != 0; }
    std::string Text(const std::string& name, const std::string& fallback = "") const {
        auto it = values_.find(name);
        return it == values_.end() ? fallback : it->second;
    }
    long Number(const std::string& name, long fallback) const {
        auto it = values_.find(name);
        return it == values_.end() ? fallback : std::strtol(it->second.c_str(), nullptr, 10);
    }
    // A parameter holding a list of numbers ("10 100 1000").
    std::vector<long> Numbers(const std::string& name) const {
        std::vector<long> out;
        std::istringstream in(Text(name));
        for (long v; in >> v;) out.push_back(v);
        return out;
    }

private:
    std::map<std::string, std::string> values_;
};

void Line(const char* kind, const std::string& key, const std::string& text) {
    std::printf("%s %s %s\n", kind, key.c_str(), text.c_str());
    std::fflush(stdout);
}

void Result(const std::string& key, double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4g", value);
    Line("result", key, text);
}

void Skip(const std::string& key, const std::string& reason) { Line("skip", key, "{" + reason + "}"); }

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Resident set of this process in kilobytes.
double ResidentKb() {
    std::ifstream in("/proc/self/statm");
    long size = 0, resident = 0;
    in >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// The window every job puts its buttons in; shown when the job shows.
class Window {
public:
    explicit Window(bool show) : window_(new Fl_Double_Window(0, 0, 800, 600, "bench")) {
        window_->end();
        if (show) {
            window_->show();
            Fl::check();
        }
    }
    ~Window() { delete window_; }
    Fl_Double_Window* operator->() const { return window_; }
    Fl_Double_Window* get() const { return window_; }

private:
    Fl_Double_Window* window_;
};

// The buttons of the scripts: text, colours and a place in a 20 × 30 grid.
template <class B = Fl_Button> B* MakeButton(Fl_Group* parent, int i) {
    Fl_Group::current(nullptr);
    auto* b = new B(i % 20 * 40, i / 20 % 30 * 20, 40, 20);
    char label[32];
    std::snprintf(label, sizeof label, "Button %d", i);
    b->copy_label(label);
    b->color(kColors[i % 8]);
    b->labelcolor(FL_BLACK);
    parent->add(b);
    return b;
}

// A button whose handler does what a binding with %W, %x and %y does: it
// formats the widget's name and the event position and counts the event.
class BoundButton : public Fl_Button {
public:
    BoundButton(int x, int y, int w, int h) : Fl_Button(x, y, w, h) {}
    int handle(int event) override {
        if (event != FL_MOVE) return Fl_Button::handle(event);
        std::snprintf(where, sizeof where, "%s %d %d", name.c_str(), Fl::event_x(), Fl::event_y());
        ++count;
        return 1;
    }
    std::string name;
    char where[64] = "";
    static long count;
};
long BoundButton::count = 0;

// Google Benchmark's figures as result lines. A benchmark's time is the
// manual time of one iteration; the counter "items" holds the items of one
// iteration and "unit" the factor from seconds to the row's unit. A
// benchmark that measures no time gives its figure in the counter "value".
class LineReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            std::string key = run.benchmark_name();
            key = key.substr(0, key.find('/'));
            if (run.error_occurred) {
                Line("fail", key, "{" + run.error_message + "}");
                continue;
            }
            auto value = run.counters.find("value");
            if (value != run.counters.end()) {
                Result(key, value->second.value);
                continue;
            }
            double items = run.counters.count("items") ? run.counters.at("items").value : 1.0;
            double unit = run.counters.count("unit") ? run.counters.at("unit").value : 1e6;
            double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            Result(key, seconds * unit / items);
        }
    }
};

using Body = std::function<void(benchmark::State&)>;

void Add(const std::string& name, Body body, long iterations = 0) {
    auto* b = benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State& state) { body(state); });
    b->UseManualTime()->Unit(benchmark::kMicrosecond);
    if (iterations > 0) b->Iterations(iterations);
}

void SetItems(benchmark::State& state, double items, double unit = 1e6) {
    state.counters["items"] = items;
    state.counters["unit"] = unit;
}

// ---- Jobs --------------------------------------------------------------

// Rows 2, 6 and 7: create, show and destroy N buttons; memory per button.
void CreateJob(const Params& p) {
    const long n = p.Number("n", 1000);
    const bool show = p.Number("show", 1) != 0;
    auto window = std::make_shared<Window>(show);
    // First, while the heap holds nothing freed that the buttons could reuse.
    if (show) {
        Add(
            "rss",
            [=](benchmark::State& state) {
                double per = 0;
                for (auto _ : state) {
                    auto t0 = Clock::now();
                    double before = ResidentKb();
                    for (long i = 0; i < n; ++i) MakeButton(window->get(), static_cast<int>(i));
                    (*window)->redraw();
                    Fl::check();
                    per = (ResidentKb() - before) / static_cast<double>(n);
                    state.SetIterationTime(Seconds(t0, Clock::now()));
                    (*window)->clear();
                }
                state.counters["value"] = per;
            },
            1);
    }
    Add("create", [=](benchmark::State& state) {
        for (auto _ : state) {
            auto t0 = Clock::now();
            for (long i = 0; i < n; ++i) MakeButton(window->get(), static_cast<int>(i));
            state.SetIterationTime(Seconds(t0, Clock::now()));
            (*window)->clear();
        }
        SetItems(state, static_cast<double>(n));
    });
    if (show) {
        Add("show", [=](benchmark::State& state) {
            for (auto _ : state) {
                for (long i = 0; i < n; ++i) MakeButton(window->get(), static_cast<int>(i));
                auto t0 = Clock::now();
                (*window)->redraw();
                Fl::check();
                state.SetIterationTime(Seconds(t0, Clock::now()));
                (*window)->clear();
            }
            SetItems(state, static_cast<double>(n));
        });
    }
    Add("destroy", [=](benchmark::State& state) {
        std::vector<Fl_Button*> buttons(static_cast<size_t>(n));
        for (auto _ : state) {
            for (long i = 0; i < n; ++i) buttons[static_cast<size_t>(i)] = MakeButton(window->get(), static_cast<int>(i));
            auto t0 = Clock::now();
            // In the order they were made, each leaving its window.
            for (Fl_Button* b : buttons) delete b;
            state.SetIterationTime(Seconds(t0, Clock::now()));
        }
        SetItems(state, static_cast<double>(n));
    });
}

// Row 3: five properties set, then read back, on W buttons per round.
void ConfigureJob(const Params& p) {
    const long n = p.Number("widgets", 1000);
    const long rounds = p.Number("rounds", 100);
    auto window = std::make_shared<Window>(true);
    auto buttons = std::make_shared<std::vector<Fl_Button*>>();
    for (long i = 0; i < n; ++i) buttons->push_back(MakeButton(window->get(), static_cast<int>(i)));
    Fl::check();
    Add(
        "configure",
        // The window is captured too: it owns the buttons.
        [window, buttons, n](benchmark::State& state) {
            long r = 0;
            for (auto _ : state) {
                char text[32];
                std::snprintf(text, sizeof text, "Round %ld", r);
                Fl_Color bg = kColors[r % 8], fg = kColors[(r + 3) % 8];
                Fl_Boxtype relief = kReliefs[r % 5];
                int size = 12 + static_cast<int>(r % 3);
                auto t0 = Clock::now();
                for (Fl_Button* b : *buttons) {
                    b->copy_label(text);
                    b->color(bg);
                    b->labelcolor(fg);
                    b->box(relief);
                    b->labelsize(size);
                    b->redraw();
                }
                state.SetIterationTime(Seconds(t0, Clock::now()));
                ++r;
            }
            SetItems(state, static_cast<double>(n));
        },
        rounds);
    Add(
        "cget",
        [window, buttons, n](benchmark::State& state) {
            for (auto _ : state) {
                auto t0 = Clock::now();
                for (Fl_Button* b : *buttons) {
                    benchmark::DoNotOptimize(b->label());
                    benchmark::DoNotOptimize(b->color());
                    benchmark::DoNotOptimize(b->labelcolor());
                    benchmark::DoNotOptimize(b->box());
                    benchmark::DoNotOptimize(b->labelsize());
                }
                state.SetIterationTime(Seconds(t0, Clock::now()));
            }
            SetItems(state, static_cast<double>(n));
        },
        rounds);
}

// Rows 4 and 7: events handed to bound buttons in turn.
void EventsJob(const Params& p) {
    const long events = p.Number("events", 10000);
    std::vector<std::pair<long, std::string>> sizes;
    if (p.Has("sizes")) {
        for (long b : p.Numbers("sizes")) sizes.emplace_back(b, "dispatch_" + std::to_string(b));
    } else {
        sizes.emplace_back(p.Number("widgets", 10), "dispatch");
    }
    auto window = std::make_shared<Window>(true);
    for (const auto& [count, key] : sizes) {
        const long b = count;
        Add(key, [=](benchmark::State& state) {
            std::vector<BoundButton*> buttons;
            for (long i = 0; i < b; ++i) {
                buttons.push_back(MakeButton<BoundButton>(window->get(), static_cast<int>(i)));
                buttons.back()->name = "w.b" + std::to_string(i);
            }
            Fl::check();
            for (auto _ : state) {
                BoundButton::count = 0;
                auto t0 = Clock::now();
                for (long e = 0; e < events; ++e) {
                    Fl::e_x = static_cast<int>(e & 31);
                    Fl::e_y = 7;
                    buttons[static_cast<size_t>(e % b)]->handle(FL_MOVE);
                }
                state.SetIterationTime(Seconds(t0, Clock::now()));
                if (BoundButton::count != events) state.SkipWithError("not every event reached its handler");
            }
            (*window)->clear();
            SetItems(state, static_cast<double>(events));
        });
    }
}

// Row 5: the photograph loaded, scaled to half size.
void PhotoJob(const Params& p) {
    const std::string png = p.Text("png"), jpeg = p.Text("jpeg");
    const long size = p.Number("size", 0);
    auto check = [size](benchmark::State& state, Fl_RGB_Image* image) {
        if (!image || image->w() != size) state.SkipWithError("the photo did not load");
    };
    Add("png_load", [=](benchmark::State& state) {
        for (auto _ : state) {
            auto t0 = Clock::now();
            Fl_PNG_Image image(png.c_str());
            state.SetIterationTime(Seconds(t0, Clock::now()));
            check(state, &image);
        }
        SetItems(state, 1, 1e3);
    });
    Add("jpeg_load", [=](benchmark::State& state) {
        for (auto _ : state) {
            auto t0 = Clock::now();
            Fl_JPEG_Image image(jpeg.c_str());
            state.SetIterationTime(Seconds(t0, Clock::now()));
            check(state, &image);
        }
        SetItems(state, 1, 1e3);
    });
    Add("scale", [=](benchmark::State& state) {
        Fl_PNG_Image image(png.c_str());
        check(state, &image);
        for (auto _ : state) {
            auto t0 = Clock::now();
            std::unique_ptr<Fl_Image> half(image.copy(image.w() / 2, image.h() / 2));
            state.SetIterationTime(Seconds(t0, Clock::now()));
            benchmark::DoNotOptimize(half.get());
        }
        SetItems(state, 1, 1e3);
    });
    Skip("rotate", "FLTK images have no rotation");
}

// Row 1: process start to a shown window. -t0 is the starter's clock just
// before it started this process, in microseconds since the epoch.
void ReadyJob(const Params& p) {
    auto* window = new Fl_Double_Window(320, 240, "ready");
    window->end();
    window->show();
    Fl::check();
    auto now = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch()).count();
    Result("ready", static_cast<double>(now - std::strtoll(p.Text("t0", "0").c_str(), nullptr, 10)) / 1000.0);
    Skip("require", "a C++ program loads no package");
    delete window;
}

// Row 8: the turtle walk's segments drawn with fl_line by a widget of a
// shown window, the floor of the drawing.
class Walk : public Fl_Widget {
public:
    Walk(std::vector<int> points) : Fl_Widget(0, 0, 400, 400), points_(std::move(points)) {}
    void draw() override {
        fl_color(color());
        fl_rectf(x(), y(), w(), h());
        fl_color(FL_BLACK);
        for (size_t i = 0; i + 3 < points_.size(); i += 4)
            fl_line(points_[i], points_[i + 1], points_[i + 2], points_[i + 3]);
    }

private:
    std::vector<int> points_;
};

void TurtleJob(const Params& p) {
    const long n = p.Number("segments", 5000);
    std::vector<int> points;
    double x = 200, y = 200, h = 0;
    for (long i = 0; i < n; ++i) {
        double d = 3 + i % 5, a = h * 0.017453277;
        double nx = x + std::sin(a) * d, ny = y - std::cos(a) * d;
        points.insert(points.end(), {int(x), int(y), int(nx), int(ny)});
        x = nx;
        y = ny;
        h = std::fmod(h + 7, 360);
    }
    Skip("eval", "a C++ program runs no turtle program");
    auto window = std::make_shared<Window>(true);
    Add("draw", [window, points](benchmark::State& state) {
        Fl_Group::current(nullptr);
        auto* walk = new Walk(points);
        (*window)->add(walk);
        Fl::check();
        long r = 0;
        for (auto _ : state) {
            auto t0 = Clock::now();
            walk->color(++r % 2 ? FL_WHITE : FL_GRAY);
            walk->redraw();
            Fl::flush();
            state.SetIterationTime(Seconds(t0, Clock::now()));
        }
        (*window)->clear();
        SetItems(state, 1, 1e3);
    });
}

using Job = void (*)(const Params&);
const std::pair<const char*, Job> kJobs[] = {
    {"ready", ReadyJob},
    {"create", CreateJob},
    {"configure", ConfigureJob},
    {"events", EventsJob},
    {"photo", PhotoJob},
    {"turtle", TurtleJob},
};

}  // namespace

int Main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s JOB ?-name value ...?\n", argv[0]);
        return 2;
    }
    const std::string job = argv[1];
    Params params;
    for (int i = 2; i + 1 < argc; i += 2) params.Set(std::string(argv[i]).substr(1), argv[i + 1]);

    Job run = nullptr;
    for (const auto& [name, fn] : kJobs)
        if (job == name) run = fn;
    if (!run) {
        std::fprintf(stderr, "%s: no job %s\n", argv[0], job.c_str());
        return 2;
    }
    if (run == ReadyJob) {
        run(params);
        std::printf("done\n");
        return 0;
    }
    fl_open_display();

    std::string minTime = "--benchmark_min_time=" + params.Text("mintime", "0.3");
    char* gbArgs[] = {argv[0], minTime.data(), nullptr};
    int gbCount = 2;
    benchmark::Initialize(&gbCount, gbArgs);
    run(params);
    LineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The jobs' windows go with the benchmarks that hold them, while the
    // display is still open.
    benchmark::ClearRegisteredBenchmarks();
    benchmark::Shutdown();
    std::printf("done\n");
    return 0;
}

}  // namespace brennic::bench

int main(int argc, char** argv) { return brennic::bench::Main(argc, argv); }
