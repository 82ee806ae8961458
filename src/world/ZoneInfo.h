#pragma once

// One zone of a level: where it lies along the world's x axis and what it spawns there.
// The fields follow the columns of a level text row, in the same order; apart from the two
// positions every value is an int32, most of them percent chances from 0 to 100.
struct ZoneInfo {
  // The shot direction that also lifts the zone's rings up beside the floating tiles.
  static constexpr int kRingLiftingBulletDirection = 22;

  int zoneNumber = 0;
  float xPosStartZone = 0.0f;
  float xPosEndZone = 0.0f;
  int bulletSpeed = 0;
  int bulletDirection = 0;
  int crowIdle = 0;
  int crowFly = 0;
  int coinGround = 0;
  int coinAir = 0;
  int fireBallSpeed = 0;
  int fireBallDirection = 0;
  int fireBall = 0;
  int floatTile = 0;
  int airBullet = 0;
  int tree = 0;
  int hammerGround = 0;
  int hammerAir = 0;
  int laserDown = 0;
  int laserUp = 0;
  int coinTree = 0;
  int birdIdle = 0;
  int ring = 0;
};
