#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tool.h"

namespace tuko::map_tool {

namespace {

void Write_atomically(const std::string& path, const std::vector<Records>& levels) {
    const std::string temporary = path + ".tmp-" + std::to_string(getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        const std::string bytes = Encode_levels(levels);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            throw Tool_error(path + ": cannot write");
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw Tool_error(path + ": cannot write");
    }
}

}  // namespace

// Text levels into one map file. Nothing is written unless every level can be stored.
int Import(const Args& args) {
    std::string out_path;
    std::vector<std::string> inputs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o") {
            if (++i == args.size()) throw Tool_error("-o needs a file name");
            out_path = args[i];
        } else {
            inputs.push_back(args[i]);
        }
    }
    if (inputs.empty()) throw Tool_error("usage: tuko-map import [-o OUT] FILE...");
    if (out_path.empty()) out_path = std::filesystem::path(inputs[0]).replace_extension(".mp");

    std::vector<Records> levels;
    std::vector<std::string> refusals;
    for (const auto& input : inputs) {
        if (std::filesystem::is_directory(input)) throw Tool_error(input + ": is a folder");
        std::ifstream in(input);
        if (!in) throw Tool_error(input + ": cannot be read");
        const auto text_levels = Parse_levels(in);
        if (text_levels.empty()) throw Tool_error(input + ": holds no level");
        for (std::size_t i = 0; i < text_levels.size(); ++i) {
            std::string reason;
            const auto records = To_records(text_levels[i], reason);
            if (records)
                levels.push_back(*records);
            else
                refusals.push_back(input + ": level " + std::to_string(i + 1) + " (line " +
                                   std::to_string(text_levels[i].first_line) + "): " + reason);
        }
    }
    if (!refusals.empty()) {
        for (std::size_t i = 0; i + 1 < refusals.size(); ++i)
            std::cerr << "tuko-map: " << refusals[i] << "\n";
        throw Tool_error(refusals.back());
    }
    Write_atomically(out_path, levels);
    std::cout << out_path << ": " << levels.size()
              << (levels.size() == 1 ? " level\n" : " levels\n");
    return 0;
}

}  // namespace tuko::map_tool
