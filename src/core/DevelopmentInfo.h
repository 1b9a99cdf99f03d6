#pragma once
// The development overlay's text lines, grouped by category and rebuilt every frame. DispText
// does nothing while no overlay exists; while one lives, it appends a line under the category
// for the current frame (a new category is created on first use; "" is a category like any
// other). BeginFrame, called by the frame loop at the start of each frame, clears the previous
// frame's lines.
#include <string>
#include <utility>
#include <vector>

namespace Morvane {

class DevelopmentInfo {
public:
    using Category = std::pair<std::string, std::vector<std::string>>;

    static void DispText(const std::string& text, const std::string& category);

    DevelopmentInfo();
    ~DevelopmentInfo();
    DevelopmentInfo(const DevelopmentInfo&) = delete;
    DevelopmentInfo& operator=(const DevelopmentInfo&) = delete;

    static DevelopmentInfo* Instance();

    void BeginFrame();
    // Categories in order of first use this frame, each with its lines in order.
    const std::vector<Category>& Categories() const { return _categories; }
    std::vector<std::string> Lines(const std::string& category) const;

private:
    void Append(const std::string& text, const std::string& category);

    std::vector<Category> _categories;
    int _frameStep;
};

}  // namespace Morvane
