#pragma once
// Every text, rule and picture the PDF back end puts on a page, as a box, for tests that check a report's
// layout (no two texts overprint, a heading stands on the page of its first row). Nothing is collected
// unless a test holds a ScopedDrawnBoxes.
//
//     reports::ScopedDrawnBoxes drawn;
//     ... print a report ...
//     for (const reports::DrawnBox &box : drawn.Boxes()) ...
#include <QString>

#include <vector>

namespace reports {

struct DrawnBox {
    enum class Kind { Text, Rule, Picture };
    enum class Section { PageHeader, Details, PageFooter };

    Kind kind = Kind::Text;
    Section section = Section::Details;
    const void *document = nullptr; // boxes of one document share it; pages count within it
    int run = 0;                    // boxes of one template's run share it
    int page = 0;
    QString text; // a text's text, a picture's file
    double x = 0; // inches from the page's top-left corner
    double y = 0;
    double width = 0;
    double height = 0;
    bool bold = false;
    double size = 0; // a text's font size in points
};

// The engine's side: adds a box when a collector is installed; a run of a template takes the next number.
bool DrawnBoxesCollected();
int DrawnBoxesNextRun();
void DrawnBoxAdd(DrawnBox box);

class ScopedDrawnBoxes {
public:
    ScopedDrawnBoxes();
    ~ScopedDrawnBoxes();
    ScopedDrawnBoxes(const ScopedDrawnBoxes &) = delete;
    ScopedDrawnBoxes &operator=(const ScopedDrawnBoxes &) = delete;

    const std::vector<DrawnBox> &Boxes() const { return boxes_; }
    void Clear() { boxes_.clear(); }

private:
    friend void DrawnBoxAdd(DrawnBox box);
    std::vector<DrawnBox> boxes_;
    ScopedDrawnBoxes *previous_ = nullptr;
};

} // namespace reports
