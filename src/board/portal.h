#pragma once
// One end of a portal pair. Pieces that fall out of the bottom of an inlet's
// cell come in at the top of its partner outlet's cell; the link changes
// which cell counts as the one above the outlet, and nothing else.
namespace orchard {

class Grid;

class Portal {
 public:
  // The inlet's enumerator is spelled so in the level tools.
  enum class PortalType : int { INTLET = 0, OUTLET = 1 };

  PortalType portalType = PortalType::INTLET;
  int data = 0;  // pair number from the level file
  Portal* portalMatched = nullptr;
  Grid* grid = nullptr;
};

}  // namespace orchard
