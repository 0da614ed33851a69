/*
 * Places the train on the valley's railway and gives its mover a start, an end, a speed and a
 * horn.
 */
#include "scenes/gameplay/train.h"

#include "art/sound/sounds.h"
#include "art/valley/valley.h"
#include "art/vehicles/train.h"
#include "world/movers/scripted_movers.h"

namespace brindlemoor::scenes {

void addTrain(scene::Object& parent, int levelId) {
  const art::Valley::Railway line = art::valley().railway();
  // This is 7 units from the west mouth towards the start of the line.
  const Vec3 inTunnel = math::moveTowards(line.westMouth, line.start, 7);
  const Vec3 atPlatform{art::valley().place("railway.platform").position.x + 12, line.start.y, line.start.z};

  scene::Object& train = parent.addChild("Train", inTunnel, math::lookRotation(line.end - line.start));
  art::dressTrain(train);
  train.add<audio::Source>().range = 260;
  auto& movement = train.add<TrainMovement>();
  // The level decides only where the run starts; the end is the same either way.
  movement.startPoint = parent.addChild("TrainStart", TrainMovement::movesIn(levelId) ? inTunnel : atPlatform);
  movement.endPoint = parent.addChild("TrainEnd", line.end);
  movement.speed = 9;
  movement.startSound = art::sound(art::Sound::TrainHorn);
}

}  // namespace brindlemoor::scenes
