#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::editor::test {

/// The report rows of the reports panel on screen, top to bottom.
inline std::vector<SceneObject*> ShownRows(SceneObject& panel) {
    std::vector<SceneObject*> rows;
    for (SceneObject* row : panel.Children())
        if (row->ActiveSelf()) rows.push_back(row);
    return rows;
}

/// Every report on the screen shows its title above its text and all of its text in its box, and no report covers
/// another.
inline void ExpectReportsFit(SceneObject& panel, const Rect& screen) {
    std::vector<Rect> seen;
    for (SceneObject* row : ShownRows(panel)) {
        const Rect bounds = row->GetRectTransform().WorldBounds();
        auto& title = row->FindDescendant("Description")->RequireComponent<Text>();
        auto& text = row->FindDescendant("Result")->RequireComponent<Text>();
        const std::string& result = text.GetText();
        EXPECT_EQ(bounds.Intersection(screen), bounds) << result << ": on the screen";
        for (const Rect& other : seen) EXPECT_FALSE(bounds.Overlaps(other)) << result << ": covers another report";
        seen.push_back(bounds);
        const Rect titleBox = title.GetRectTransform().WorldBounds();
        const Rect textBox = text.GetRectTransform().WorldBounds();
        EXPECT_GE(titleBox.y, textBox.Max().y - 0.5f) << result << ": the title stands above the text";
        for (const Rect& box : {titleBox, textBox})
            EXPECT_EQ(box.Intersection(bounds), box) << result << ": inside its report";
        EXPECT_FALSE(text.Block().Overflows()) << result;
        EXPECT_FALSE(title.Block().Overflows()) << result;
        // The letters of the last line may reach a little below the line's own height.
        const Rect lines = text.Object().LocalToWorld().Bounds(text.Block().Bounds());
        const float slack = 4 * bounds.height / row->GetRectTransform().LocalRect().height;
        const Rect room{textBox.x - slack, textBox.y - slack, textBox.width + 2 * slack, textBox.height + 2 * slack};
        EXPECT_EQ(lines.Intersection(room), lines) << result << ": every line in its box";
    }
}

}  // namespace hv::editor::test
