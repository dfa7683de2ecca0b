// Circles found in a camera picture, as the detection groups them into rows
// and partial maps and merges the maps: any list of points, any parameters.
#include "../FuzzSupport.h"

#include "detection/FeatureMaps.h"

#include <cstring>
#include <set>
#include <utility>

using namespace Detection;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    if (size < 4)
        return 0;
    // Byte 0: the pattern; bytes 1 and 2: radius threshold and spacing
    // tolerance; byte 3: the judge circle; then x, y as 16-bit quarters of a pixel.
    const int n = 1 + data[0] % 4;
    const QList<double> params = {960, 600, 20, data[2] / 2.0, data[1] / 8.0, 0};
    std::vector<cv::Point2f> circles;
    std::set<std::pair<float, float>> known;
    for (size_t k = 4; k + 4 <= size; k += 4) {
        qint16 x, y;
        std::memcpy(&x, data + k, 2);
        std::memcpy(&y, data + k + 2, 2);
        circles.emplace_back(x / 4.0f, y / 4.0f);
        known.insert({x / 4.0f, y / 4.0f});
    }
    PointMap grid;
    for (int r = 0; r < 3; ++r) {
        PointRow row;
        for (int c = 0; c < 3; ++c) {
            const size_t k = size_t(r * 3 + c);
            row << (k < circles.size() ? circles[k] : cv::Point2f(900.f + 60 * c, 700.f - 60 * r));
        }
        grid << row;
    }
    const PartialMapShape shape = partialMapShape(n);
    PointMap map;
    if (n == 1) {
        map = analyseMaps(circles, params, circles.empty() ? 0 : data[3] % int(circles.size()), grid);
    } else {
        const cv::Point2f judge = circles.empty() ? cv::Point2f() : circles[data[3] % circles.size()];
        const PatternMap m = filterFeaturesSecond(circles, params, judge, n, grid);
        FUZZ_CHECK(m.accepted >= 0 && m.accepted <= shape.rows * shape.columns);
        map = m.map;
    }
    // Fixed size; every filled node is one of the circles.
    FUZZ_CHECK(map.size() == shape.rows);
    for (const PointRow &row : map) {
        FUZZ_CHECK(row.size() == shape.columns);
        for (const cv::Point2f &p : row)
            FUZZ_CHECK(isEmptyNode(p) || known.count({p.x, p.y}) == 1);
    }
    // The merge of maps built from these circles: a full map pair or a refusal.
    const ProjectorMaps merged = buildMaps(n == 1 ? map : PointMap(), map, map, map, projectorNodeGrid());
    if (merged.status == ProjectorMaps::Ok) {
        FUZZ_CHECK(merged.cameraMap.size() == 27 && merged.projectorMap.size() == 27);
        for (int r = 0; r < 27; ++r)
            FUZZ_CHECK(merged.cameraMap[r].size() == 43 && merged.projectorMap[r].size() == 43);
    } else {
        FUZZ_CHECK(merged.cameraMap.isEmpty());
    }
    return 0;
}
