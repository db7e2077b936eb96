#pragma once

#include <string>

#include "editor/wiring/Wiring.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/core/Event.hpp"

namespace hv {
class Image;
class Text;
}  // namespace hv

namespace hv::editor {

/// The sorting period's countdown. At the end of the period it hides and asks for the period's end.
class SortingTimeoutView final : public EditorView {
public:
    Event<> RequestCompleteLevelsSortingSignal;

    void Update() override;
    void EnableTimer(DateTime endTime);
    void DisableTimer();
    bool IsActive() const;
    std::string TimerText() const;

    /// The time left as minutes and seconds of the hour: whole hours are not shown.
    static std::string FormatTimeLeft(TimeSpan left);
    static void Describe(Fields<SortingTimeoutView>& f);

private:
    Handle<Text> _timerText;
    Handle<Image> _backImage;
    DateTime _endTime;
};

class SortingTimeoutMediator final : public Mediator<SortingTimeoutView> {
public:
    void OnRegister() override;
    void OnRemove() override;
};

}  // namespace hv::editor
