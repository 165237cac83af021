#pragma once

// The temporary file of a safe replacement, removed when the program is
// stopped by SIGINT, SIGTERM or SIGHUP while it exists. Only what SIGKILL or a
// power cut stops can leave one: a hidden file named after the program,
// ".tuko-map-Ab12Cd", beside the file that was being replaced.

#include <string>

namespace tuko::files {

// From the next replacement on, the three stop signals are ignored for the
// rest of the program: for a program whose work is done once its file is in
// place, and which is only left to report it, so that a late signal does not
// turn a success into a failure. Without it a signal after the rename does
// what it did before (the file is whole either way).
void Ignore_stop_signals_after_replacement();

// While it lives, the three signals (those the program does not ignore) first
// remove the temporary file, then do what they did before: by default the
// program dies of the signal, with its status. One at a time: a program
// replaces one file at a time.
class Temporary_file {
  public:
    Temporary_file();
    ~Temporary_file();  // removes nothing: Rename_to or Remove first
    Temporary_file(const Temporary_file&) = delete;
    Temporary_file& operator=(const Temporary_file&) = delete;

    // Creates ".PROGRAM-XXXXXX" in `folder`, open for writing. Returns the
    // descriptor, or -1 with errno set. No signal comes between the creation
    // and the handler's knowing of it.
    int Create(const std::string& folder);
    const std::string& Name() const { return name_; }

    // Renames the file to `target` (0, or the errno of a failed rename); from
    // then on the handler leaves the name alone, and the signals are ignored
    // where Ignore_stop_signals_after_replacement() asked it.
    int Rename_to(const std::string& target);
    // Unlinks the file.
    void Remove();

  private:
    std::string name_;
};

}  // namespace tuko::files
