#pragma once
// One line of the round score sheet: a seat's or team's points of a round. The
// sheet builds it from a record's round points with the one-part form, so the
// nil and bag parts stay 0 and thisRoundPoint is the points themselves.
namespace Korvane::Quelt {

struct PointInfo {
  int teamPoint = 0;
  int nilPoint = 0;
  int bagPoint = 0;
  int thisRoundPoint = 0;

  PointInfo(int teamPoint, int bagPoint, int nilPoint)
      : teamPoint(teamPoint), nilPoint(nilPoint), bagPoint(bagPoint), thisRoundPoint(teamPoint + bagPoint + nilPoint) {}
  explicit PointInfo(int teamPoint) : teamPoint(teamPoint), thisRoundPoint(teamPoint) {}
};

}  // namespace Korvane::Quelt
