/*
 * Builds a table of the length travelled up to each step once, in the constructor. At searches it
 * to turn a share of the length into a place, and Sample turns that place into a point.
 */
#include "platform/tween/Route.hpp"

#include <algorithm>

namespace hv {

Route::Route(std::vector<Vec3> points, bool isSmooth, int resolution)
    : _points(std::move(points)),
      _lengths{0},
      _isSmooth(isSmooth),
      _resolution(isSmooth ? std::max(resolution, 1) : 1) {
    // Equal neighbours would make stretches without length.
    _points.erase(std::unique(_points.begin(), _points.end()), _points.end());
    // Three points at resolution 10 make 20 steps; fewer than two points make none.
    const int steps = (static_cast<int>(_points.size()) - 1) * _resolution;
    for (int step = 1; step <= steps; ++step) {
        const float stepLength = glm::distance(Sample((step - 1.f) / _resolution), Sample(1.f * step / _resolution));
        _lengths.push_back(_lengths.back() + stepLength);
    }
}

Vec3 Route::At(float progress) const {
    if (_points.empty()) return Vec3(0);
    if (_points.size() == 1 || progress == 1) return _points.back();
    const float length = progress * _lengths.back();
    // Lengths 0, 3, 10 at progress 0.5 give length 5: step 1, share 2 / 7. Leaving the first and
    // last entries out of the search keeps `end` on a real step when progress is outside 0..1.
    const auto end = std::upper_bound(_lengths.begin() + 1, _lengths.end() - 1, length);
    const float step = static_cast<float>(end - _lengths.begin() - 1);
    const float share = *end > end[-1] ? (length - end[-1]) / (*end - end[-1]) : 0;
    if (share >= 0 && share <= 1) return Sample((step + share) / _resolution);
    return LerpUnclamped(Sample(step / _resolution), Sample((step + 1) / _resolution), share);
}

Vec3 Route::Sample(float place) const {
    // The last point counts as the end of the last stretch: with three points, place 2 gives index
    // 1 and t = 1.
    const size_t index = std::min(static_cast<size_t>(place), _points.size() - 2);
    const float t = place - static_cast<float>(index);
    const Vec3 from = _points[index];
    const Vec3 to = _points[index + 1];
    if (!_isSmooth) return LerpUnclamped(from, to, t);

    // A missing neighbour is mirrored through the end point, so from 0 to 4 `before` is -4.
    const Vec3 before = index > 0 ? _points[index - 1] : 2.f * from - to;
    const Vec3 after = index + 2 < _points.size() ? _points[index + 2] : 2.f * to - from;
    const Vec3 linear = to - before;
    const Vec3 square = 2.f * before - 5.f * from + 4.f * to - after;
    const Vec3 cubic = 3.f * (from - to) + after - before;
    return from + 0.5f * t * (linear + t * (square + t * cubic));
}

}  // namespace hv
