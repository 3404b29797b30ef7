// The progress view shown until the player closes it.
#include "core/progress_dialog.h"

#include <optional>
#include <string>

#include "core/guard.h"
#include "core/words.h"
#include "runtime/translate.h"

namespace ossiby {

std::vector<TPracticeProblem> RunProgressView(IGameBoxes& boxes, IProgressStore& store, const IWallClock& clock,
                                              const TGuard& guard, bool offerPractice) {
    const auto stored = [&] {
        TProgressView v = StoredProgressView(store, clock);
        // TRANSLATORS: the progress window's button under the review, which plays its problems again in a
        // round of their own; the button grows to fit.
        if (offerPractice && !v.practice.empty()) v.practise = Tr("Practise these again");
        return v;
    };
    std::optional<TProgressView> v;
    guard([&] { v = stored(); });
    if (!v) return {};
    std::vector<TPracticeProblem> practice = v->practice;
    const std::string title = v->title, question = v->forgetQuestion;
    const bool practise = boxes.ShowProgressView(*v, [&] {
        std::optional<TProgressView> after;
        guard([&] {
            if (boxes.Confirm(title, question) != ModalResult::mrYes) return;
            if (!store.Remove())
                // TRANSLATORS: %1 is the progress file's path.
                boxes.ShowMessage(Fill(Tr("The progress could not be forgotten: %1 could not be removed. It is kept "
                                          "as it was."),
                                       {LeftToRight(store.Where())}));
            after = stored();
            practice = after->practice;
        });
        return after;
    });
    if (!practise || !offerPractice) return {};
    return practice;
}

void RunProgressView(IGameBoxes& boxes, IProgressStore& store, const IWallClock& clock) {
    RunProgressView(
        boxes, store, clock,
        [&](const std::function<void()>& f) {
            Guard(f, [&](const std::string& message) { boxes.ShowErrorBox(ErrorBoxText(message)); });
        },
        false);
}

}  // namespace ossiby
