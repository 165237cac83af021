/*
 * Holds the edits on an undo and a redo side with one running byte total over both. Push empties
 * the redo side, adds the new step and then forgets steps from the oldest end until the total
 * fits. Taking a step back or redoing it only moves it across, so the total stays as it is.
 */
#include "editor/undo_store.h"

namespace tuko::editor {

namespace {

std::size_t About_bytes(const std::vector<Level_about>& about) {
    std::size_t bytes = about.capacity() * sizeof(Level_about);
    for (const Level_about& a : about) {
        bytes +=
            a.title.capacity() + a.author.capacity() + a.notes.capacity() * sizeof(std::string);
        for (const std::string& note : a.notes) bytes += note.capacity();
    }
    return bytes;
}

}  // namespace

std::size_t Undo_store::Bytes_of(const Step& step) {
    return sizeof(Step) + (step.before.capacity() + step.after.capacity()) * sizeof(Records) +
           About_bytes(step.about_before) + About_bytes(step.about_after);
}

void Undo_store::Push(Step step) {
    for (const Step& dropped : redo_) bytes_ -= Bytes_of(dropped);
    redo_.clear();
    // Trimmed before counting: Bytes_of goes by capacity, and the amount added here must equal the
    // amount subtracted when the step is dropped.
    step.before.shrink_to_fit();
    step.after.shrink_to_fit();
    step.about_before.shrink_to_fit();
    step.about_after.shrink_to_fit();
    bytes_ += Bytes_of(step);
    undo_.push_back(std::move(step));
    Keep_within_limit();
}

void Undo_store::Keep_within_limit() {
    // The newest step stays even when it alone is over the bound: the edit
    // just made can always be taken back.
    while (bytes_ > limit_ && undo_.size() > 1) {
        bytes_ -= Bytes_of(undo_.front());
        undo_.pop_front();
    }
}

// Call only when Can_undo() is true. The reference is to the step in its new place on the redo
// side, so it ends when that step is moved or dropped.
const Step& Undo_store::Take_undo() {
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    return redo_.back();
}

const Step& Undo_store::Take_redo() {
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    return undo_.back();
}

}  // namespace tuko::editor
