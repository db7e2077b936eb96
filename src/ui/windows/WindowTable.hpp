#pragma once

#include <span>
#include <string_view>

#include "contracts/ui/WindowData.hpp"
#include "shell/mediation/MediatorClass.hpp"

namespace hv::ui {

struct WindowRow {
    /// Null while the program holds no such class.
    const shell::MediatorClass* Class() const { return shell::MediatorClasses::Find(Mediator); }

    WindowId Id;
    /// A name of the template path table.
    std::string_view PrefabPath;
    std::string_view Mediator;
    WindowBackgroundType BackgroundType = WindowBackgroundType::DEFAULT;
    WindowType Kind = WindowType::POPUP;
};

/// Every window of the game. The rows only name their mediators, which belong to the features and enrol with HV_WINDOW.
class WindowTable {
public:
    using SampleMaker = WindowDataPtr (*)(IInjector&);

    static std::span<const WindowRow> All();
    /// Null for an id without a row.
    static const WindowRow* Find(WindowId id);
    /// What the test tools open the window with; null when its mediator offers nothing.
    static WindowDataPtr SampleData(const WindowRow& row, IInjector& injector);

    template <class TMediator>
    static bool Enrol(std::string_view name) {
        SampleMaker sample = nullptr;
        if constexpr (requires { &TMediator::SampleData; }) {
            sample = [](IInjector& injector) -> WindowDataPtr { return TMediator::SampleData(injector); };
        }
        return Enrol(name, shell::MediatorClass::Of<TMediator>(), sample);
    }

private:
    static bool Enrol(std::string_view name, const shell::MediatorClass& mediator, SampleMaker sample);
};

/// Supplies the mediator that a row of the table names; once, in its source file. If the class has a public
/// `static SampleData(IInjector&)`, the test tools open the window with what that returns.
#define HV_WINDOW(Class)                                                       \
    [[maybe_unused]] static const bool HV_UNIQUE_NAME(enrolled, __COUNTER__) = \
        ::hv::ui::WindowTable::Enrol<Class>(#Class)

}  // namespace hv::ui
