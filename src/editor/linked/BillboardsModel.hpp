#pragma once

#include <map>
#include <vector>

#include "editor/common/EditorTypes.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::editor {

/// One billboard: the cells of its pieces, without repeats, in the order painted.
class Billboard {
public:
    std::vector<FieldPoint> Points() const { return _points; }
    void AddPoint(FieldPoint newPoint);
    void RemovePoint(FieldPoint pointToRemove);
    bool Contains(FieldPoint point) const;

private:
    std::vector<FieldPoint> _points;
};

/// The billboards of the edited level, numbered from 1, listed in ascending number.
class BillboardsModel final : public virtual Injectable {
public:
    static constexpr const char* DeveloperId = "Billboard";

    std::map<int, Billboard> Billboards() const { return _billboards; }
    bool IsBillboardExists(int index) const { return _billboards.contains(index); }
    /// The billboard itself, or null.
    Billboard* GetBillboard(int index);
    /// Adds it under a free number; a taken number keeps its billboard.
    void AddBillboard(int index, const Billboard& billboard) { _billboards.emplace(index, billboard); }
    void RemoveBillboard(int index) { _billboards.erase(index); }
    void ClearBillboards() { _billboards.clear(); }
    int GetMaxBillboardIndex() const { return _billboards.empty() ? 0 : _billboards.rbegin()->first; }
    void ChangeActiveBillboardIndex(int index) { ActiveBillboardIndex = index; }
    /// The first billboard holding the cell; 0 when none does.
    int GetIndex(FieldPoint point) const;

    /// The billboard that newly painted pieces join; 0 means none.
    int ActiveBillboardIndex = 0;

private:
    std::map<int, Billboard> _billboards;
};

}  // namespace hv::editor
