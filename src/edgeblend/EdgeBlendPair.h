#pragma once

class EdgeMainWidget;
class EdgeWidget;

namespace EdgeBlend {

// The edge-blend panel drives its page: every value the panel sets (blend
// and start widths, black levels per side and corner, gains, edge blend on
// or off, level mode, align pattern, the panel size) reaches the page's
// previews, the blend-file buttons reach the page's transfers and files, a
// preview clicked on the page selects its projector in the panel, and a
// group read ends with each preview showing its own projector's values (the
// panel those of the selected one). Made once, when both are built.
void connectPanelAndPage(EdgeWidget *panel, EdgeMainWidget *page);

} // namespace EdgeBlend
