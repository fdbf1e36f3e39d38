#pragma once

#include "SchemeLayout.h"
#include "platform/Edition.h"
#include "platform/NumberFormat.h"
#include "project/Project.h"

#include <QImage>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class Catalogue;
class QPainter;
class SchemeTexts;
struct LetteredTexts;

// The picture of a system's piping scheme as the last computation and the length entries left
// it: the outdoor unit (or the stacked modules of a combined one) inside a dotted frame, the
// main line, the branch columns with their joints, one row per indoor unit ending in the unit's
// box; every segment carries its pipe sizes and length; pipes are pure blue (0, 0, 255) when
// their length is entered and pure red (255, 0, 0) when it is 0, which the hit-test relies on.
// Drawn with QPainter without antialiasing on a QImage (Format_RGB32, 96 dots per inch). Unit
// boxes say "помещение №" + room number in the planner and the unit's place name in the quick
// editions (not for a single unit). One unit's main line has no size of its own and carries
// no sizes text.
//
// The system's own matrices are read only where they exist: a system whose matrices do not
// match its UnitCount is drawn from the cells it has (missing ones count as empty), a row that
// turns up nowhere gets no pipe, and at most four modules are drawn. A system without units, or
// an index outside the project, gives a null image.

struct SchemePicture {
    QImage image;
    SchemeLayout layout;
    bool complete = true;  // false: the drawing stopped part way, the image holds what was drawn
};

// The on-screen scheme of system `system` at scale 1 or 2: every branch column up to the shown
// limit (columns beyond it, turn-ups included, are drawn onto the last shown one), a background
// grid with the branch points the user clicks, the joints named by their rules' item names
// (`jointNames`, node k at [k − 1]; a node without one shows its number alone), grey annotations
// of the outdoor unit; at half scale without joint names and sizes. Sizes and lengths are
// written by `numbers`, with the user's decimal separator.
// `previous`, the last picture when nothing else holds it, lends its memory to the new one of
// the same size: a large scheme redrawn after every edit then costs no fresh allocation.
SchemePicture DrawPipeSchemeOnScreen(const Project& project, int system, const std::vector<QString>& jointNames,
                                     int scale, EditionId edition, const NumberFormat& numbers,
                                     QImage previous = QImage());

// The on-screen scheme of one system as DrawPipeSchemeOnScreen draws it, kept apart from the
// project (a copy of what it draws) so that a window can paint it whenever and wherever the
// screen needs it: only the part in view, each time, at the pixel ratio of the screen, with no
// picture of the whole scheme in memory. A large scheme is many thousand pixels high.
// Copies share what they draw.
class ScreenScheme {
public:
    ScreenScheme() = default;  // no scheme
    // The scheme of system `system` (none for a system without units or an index outside the
    // project), with the arguments of DrawPipeSchemeOnScreen.
    ScreenScheme(const Project& project, int system, const std::vector<QString>& jointNames, int scale,
                 EditionId edition, const NumberFormat& numbers);

    bool isNull() const { return !scene_; }
    // The layout the scheme is drawn by (the hit-test's) and the size of its whole picture.
    const SchemeLayout& layout() const;
    QSize size() const;

    // Paints the part `area` of the scheme, white where nothing stands, with a painter whose
    // coordinates are the scheme's (a widget's painter draws at the screen's pixel ratio). Fonts
    // keep the pixel size they have at 96 dots per inch. The painter's state is kept.
    void paint(QPainter& painter, const QRect& area) const;

    // The part `area` of the picture at 96 dots per inch: the very pixels of the whole picture
    // there (the whole picture is that of DrawPipeSchemeOnScreen). Null outside the picture.
    // `previous` lends its memory as with DrawPipeSchemeOnScreen.
    QImage picture(const QRect& area, QImage previous = QImage()) const;

private:
    struct Scene;
    std::shared_ptr<const Scene> scene_;
};

// The report's picture of system `system` (DrawPipeSchemeToBitmap): branch columns that no row
// uses are left out, no grid, black annotations, the joints named by their catalogue
// designation (Opzii's Model, through the reports' query ZaprosOt; a code missing there, or
// without a designation, is named by the code itself); numbers as on screen. A catalogue that
// fails while a joint is named stops the drawing there: the picture comes back as far as it was
// drawn, not complete.
SchemePicture DrawPipeSchemeToBitmap(Catalogue& catalogue, const Project& project, int system, EditionId edition,
                                     const NumberFormat& numbers);

// The designations of the joints of system `system` as the report's picture names them, node k
// at [k − 1]; a node whose reading the catalogue failed holds none, and a drawing that comes to
// it stops there. Nothing for a system without units or an index outside the project.
using JointDesignations = std::vector<std::optional<QString>>;
JointDesignations ReadJointDesignations(Catalogue& catalogue, const Project& project, int system);

// Measures and letters into `texts`, with the scheme's fonts on the calling thread (which loads
// them), every text that the report's picture of system `system` writes. Throws std::bad_alloc
// when the letters find no memory. Nothing for a system without units or an index outside the
// project.
void PrepareSchemeTexts(SchemeTexts& texts, const JointDesignations& designations, const Project& project,
                        int system, EditionId edition, const NumberFormat& numbers);

// The report's picture drawn with the designations read before and the texts lettered for it
// (by PrepareSchemeTexts with the same arguments): it reads no catalogue and loads no font, so
// that the pictures of several systems can be drawn on several threads at once. Throws
// std::bad_alloc when the picture finds no memory.
SchemePicture DrawPipeSchemeToBitmap(const JointDesignations& designations, const LetteredTexts& texts,
                                     const Project& project, int system, EditionId edition,
                                     const NumberFormat& numbers);
