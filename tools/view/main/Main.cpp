/*
 * Turns the command line into one PNG sheet of pictures. The options are parsed into a Request,
 * which Run expands into one subject for each picture and shoots in turn with a single Studio.
 * That Studio also measures clips and effects for strips, before the first picture is taken.
 * Errors thrown after parsing end in main as a line on stderr and exit code 1.
 */
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "view/Studio.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <array>

namespace {

// CLI11 writes straight into these fields, so their initial values are the defaults of options not
// given.
struct Request {
    std::string package = engine::PackageFolder();
    std::string output;
    std::vector<std::string> paths;
    std::vector<std::string> clips;
    std::vector<std::string> company;
    // A pattern for the pictured subjects: the options set only its time and glow, and
    // ListSubjects fills in path and clip.
    view::Subject subject;
    view::Shot shot;
    // Size and target are read as plain arrays here, and Run copies them over those of the shot.
    std::array<int, 2> size{256, 256};
    std::array<float, 3> target{0, 0.35f, 0};
    // 0 means no strips: one picture of each path and clip, at --time.
    int frames = 0;
    int columns = 8;
};

// The options keep references to the request, so it must outlive the parsing.
void AddOptions(CLI::App& app, Request& request)
{
    app.add_option("paths", request.paths, "Prefabs (without .xml) or .glb files of the package, one a picture")
        ->required();
    app.add_option("-o,--output", request.output, "The PNG file to write")->required();
    app.add_option("--package", request.package, "The package's folder")->check(CLI::ExistingDirectory);
    // Each --with takes a single value, so a path that follows it still counts as one of the
    // paths.
    app.add_option("--with", request.company, "PATH[@X,Y,Z[,YAW]]: something that stands in every picture")
        ->allow_extra_args(false);
    app.add_option("--clip", request.clips, "A clip to show; may be given again")->allow_extra_args(false);
    app.add_option("--time", request.subject.time, "Seconds into the clip or effect")->check(CLI::Range(0.0, 600.0));
    app.add_option("--frames", request.frames, "A strip of so many pictures of each clip or effect")
        ->check(CLI::Range(1, 64));
    app.add_option("--columns", request.columns, "Pictures in a row of a sheet")->check(CLI::Range(1, 64));
    app.add_option("--size", request.size, "Width and height of one picture")->check(CLI::Range(1, 4096));
    app.add_option("--target", request.target, "The point that the camera looks at");
    app.add_option("--yaw", request.shot.yaw, "0 looks along +z, 180 looks a figure in the face");
    app.add_option("--pitch", request.shot.pitch, "Degrees downwards");
    app.add_option("--distance", request.shot.distance, "From the camera to its target");
    app.add_option("--fov", request.shot.fov, "Vertical field of view")->check(CLI::Range(1.0, 170.0));
    app.add_flag("--glow", request.subject.withGlow, "Show the particles of figures");
    app.add_flag("--transparent", request.shot.transparent, "Leave out the sky");
}

// "tree@1,0,2,90" gives the path "tree", the position (1, 0, 2) and a yaw of 90. Without an @ the
// whole text is the path.
view::Subject ReadCompany(const std::string& text)
{
    const size_t mark = text.find('@');
    std::vector<float> numbers;
    if (mark != std::string::npos) {
        for (const std::string_view word : engine::Split(std::string_view(text).substr(mark + 1), ',')) {
            const std::optional<double> number = engine::ParseDouble(word);
            if (!number)
                throw std::runtime_error(fmt::format("--with: '{}' is not a number", word));
            numbers.push_back(static_cast<float>(*number));
        }
    }
    // Fills what was left out with zeros, so "tree@1" stands at (1, 0, 0) with a yaw of 0. Numbers
    // after the fourth are dropped.
    numbers.resize(4);
    // The time stays 0, so company is placed last and shown at its very start, whatever the time
    // of the pictured subject.
    return {.path = text.substr(0, mark), .position = {numbers[0], numbers[1], numbers[2]}, .yaw = numbers[3]};
}

// One subject for each picture, in the order of the sheet.
std::vector<view::Subject> ListSubjects(const Request& request, view::Studio& studio)
{
    std::vector<view::Subject> subjects;
    view::Subject subject = request.subject;
    for (const std::string& path : request.paths) {
        // Without --clip, a list of one empty name makes the loop run once, for a subject with no
        // clip.
        for (const std::string& clip : request.clips.empty() ? std::vector<std::string>(1) : request.clips) {
            subject.path = path;
            subject.clip = clip;
            const float step = request.frames > 0 ? studio.Duration(subject) / static_cast<float>(request.frames) : 0;
            for (int frame = 0; frame < std::max(request.frames, 1); ++frame) {
                // Each frame shows the middle of its slice: a clip of 2 seconds in 4 frames has a
                // step of 0.5 and times 0.25, 0.75, 1.25 and 1.75, all moved on by --time. Without
                // --frames the step is 0 and --time alone remains.
                subject.time = request.subject.time + step * (static_cast<float>(frame) + 0.5f);
                subjects.push_back(subject);
            }
        }
    }
    return subjects;
}

void Run(const Request& request)
{
    view::Shot shot = request.shot;
    shot.size = {request.size[0], request.size[1]};
    shot.target = {request.target[0], request.target[1], request.target[2]};
    // The first place is kept for the pictured subject, which the loop below replaces for each
    // picture while the company after it stays.
    shot.subjects.emplace_back();
    for (const std::string& text : request.company)
        shot.subjects.push_back(ReadCompany(text));

    // Made after the company is read, so a wrong number in --with is reported before the engine
    // starts.
    view::Studio studio(request.package);
    std::vector<engine::Image> pictures;
    for (const view::Subject& subject : ListSubjects(request, studio)) {
        shot.subjects.front() = subject;
        pictures.push_back(studio.Shoot(shot));
    }
    // A strip fills one row, since ListSubjects puts the frames of a clip next to each other: 2
    // clips in 4 frames make 2 rows of 4. --columns counts only without --frames.
    const engine::Image sheet = view::ContactSheet(pictures, request.frames > 0 ? request.frames : request.columns);
    if (!engine::WriteFileAtomically(request.output, engine::EncodePng(sheet)))
        throw std::runtime_error("cannot write " + request.output);
    fmt::print("{}: the last picture took {} draw calls and {} triangles\n", request.output, studio.Stats().drawCalls,
               studio.Stats().triangles);
}

}  // namespace

int main(int argc, char** argv)
{
    Request request;
    CLI::App app("Draws prefabs and models of the package to a PNG file: one picture, a contact sheet or strips.");
    AddOptions(app, request);
    // Replaces CLI11's own message, which adds a hint about --help, with the bare error.
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + '\n'; });
    // Returns from main by itself on a parsing error and on --help, with the exit code that CLI11
    // gives.
    CLI11_PARSE(app, argc, argv);

    try {
        Run(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
