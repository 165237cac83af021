#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>

#include "files/safe_file.h"
#include "files/temporary_file.h"
#include "tools/tuko-map/output.h"
#include "tools/tuko-map/text_input.h"
#include "tools/tuko-map/tool.h"

namespace tuko::map_tool {

namespace {

// What is wrong, without the level it is wrong with: errors of one cause are
// told once, with a count of the others.
std::string Cause_of(const std::string& message) {
    if (message.rfind("level ", 0) != 0) return message;
    const auto colon = message.find(": ");
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

struct Found {
    std::string first;  // "FILE:LINE: message" of the first error of its cause
    std::int64_t more = 0;
};

// The summary on standard output. The file is the result: once it is
// replaced, a summary that cannot be written (a full disk, a closed
// descriptor, a pipe without reader) is a warning, and the exit code stays 0.
void Tell_written(const std::string& path, std::size_t levels) {
    const std::string summary =
        path + ": " + std::to_string(levels) + (levels == 1 ? " level" : " levels");
    signal(SIGPIPE, SIG_IGN);  // a pipe without reader is told as EPIPE, not by dying
    std::cout << summary << "\n";
    const std::string failed = Flush_standard_output_after_result();
    if (!failed.empty())
        std::cerr << "tuko-map: warning: " << summary
                  << " written, but this summary could not be: " << failed << "\n";
}

// What the command line asks of an import.
struct Request {
    std::string out_path;
    std::vector<std::string> inputs;
    long max_seconds = 0;  // 0: no limit
};

Request Parse(const Args& args) {
    const char* usage = "usage: tuko-map import [--max-seconds N] [-o OUT] FILE...";
    Request r;
    bool out_given = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o") {
            if (++i == args.size() || args[i].empty()) throw Tool_error("-o needs a file name");
            r.out_path = args[i];
            out_given = true;
        } else if (args[i] == "--max-seconds") {
            if (++i == args.size()) throw Tool_error(usage);
            r.max_seconds = static_cast<long>(Parse_number(args[i], args[i - 1], 1, 31536000));
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            throw Tool_error("unknown option '" + Quoted(args[i]) + "'");
        } else {
            r.inputs.push_back(args[i]);
        }
    }
    if (r.inputs.empty()) throw Tool_error(usage);
    if (!out_given) {
        if (r.inputs[0] == "-")
            throw Tool_error("standard input has no name to give its map file; name it with -o");
        r.out_path = std::filesystem::path(r.inputs[0]).replace_extension(".mp");
        // A text already named .mp would be replaced by its own map file unasked.
        std::error_code error;
        for (const auto& input : r.inputs)
            if (std::filesystem::equivalent(input, r.out_path, error))
                throw Tool_error(input + ": the map file would replace this text; name it with -o");
    }
    return r;
}

// The levels of every input, in order, or Tool_error with each cause told once.
std::vector<Records> Read_levels(const std::vector<std::string>& inputs) {
    std::vector<Records> levels;
    std::vector<std::string> order;  // causes in the order they were first met
    std::map<std::string, Found> errors;
    std::size_t read = 0;  // bytes of all inputs so far: one bound for them all
    for (const auto& input : inputs) {
        const std::string bytes = Read_text_input(input, read);
        read += bytes.size();
        const Text_import text = Import_text(bytes);
        if (text.levels.empty() && text.errors.empty())
            throw Tool_error(Input_name(input) + ": holds no level");
        levels.insert(levels.end(), text.levels.begin(), text.levels.end());
        for (const Text_error& e : text.errors) {
            const std::string cause = Cause_of(e.message);
            auto [at, added] = errors.try_emplace(cause);
            if (added) {
                at->second.first =
                    Input_name(input) + ":" + std::to_string(e.line) + ": " + e.message;
                order.push_back(cause);
            } else {
                ++at->second.more;
            }
        }
    }
    if (!order.empty()) {
        auto line = [&](const std::string& cause) {
            const Found& f = errors.at(cause);
            if (f.more == 0) return f.first;
            return f.first + " (and " + std::to_string(f.more) + " more like it)";
        };
        for (std::size_t i = 0; i + 1 < order.size(); ++i)
            std::cerr << "tuko-map: " << line(order[i]) << "\n";
        throw Tool_error(line(order.back()) + "; nothing written");
    }
    return levels;
}

// The time limit's message, made before the alarm can come.
char time_limit_message[128];
std::size_t time_limit_length = 0;

extern "C" void On_time_limit(int) {
    const ssize_t ignored = write(STDERR_FILENO, time_limit_message, time_limit_length);
    (void)ignored;
    _exit(3);
}

// Reading and converting stop at the limit, with exit code 3 as solve and
// generate; a pipe that never ends is one reason. Nothing has been written then.
void Start_time_limit(long seconds) {
    if (seconds == 0) return;
    time_limit_length = static_cast<std::size_t>(std::snprintf(
        time_limit_message, sizeof time_limit_message,
        "tuko-map: import stopped at its time limit of %ld s; nothing written\n", seconds));
    signal(SIGALRM, On_time_limit);
    alarm(static_cast<unsigned>(seconds));
}

}  // namespace

// Text levels into one map file. Nothing is written unless every level can be stored.
int Import(const Args& args) {
    const Request request = Parse(args);
    Start_time_limit(request.max_seconds);
    const std::vector<Records> levels = Read_levels(request.inputs);
    const std::string bytes = Encode_levels(levels);
    // Once the file is being replaced it is finished: the limit is for reading.
    alarm(0);
    // Once the new file is in place the import has succeeded; a signal that
    // comes while it syncs the folder or tells the summary changes nothing.
    files::Ignore_stop_signals_after_replacement();
    const files::Replaced replaced = files::Replace_file_safely(request.out_path, bytes);
    if (replaced.other_names > 0)
        std::cerr << "tuko-map: note: " << request.out_path << " had " << replaced.other_names
                  << (replaced.other_names == 1 ? " other name (a hard link), which still holds"
                                                : " other names (hard links), which still hold")
                  << " the old levels\n";
    Tell_written(request.out_path, levels.size());
    return 0;
}

}  // namespace tuko::map_tool
