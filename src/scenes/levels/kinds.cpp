/*
 * Gives the builder for each word that a level's file may use. Tasks, things and sections have a
 * table each, and an accessor hands out a view of it. `LevelBuilder` searches the first two by the
 * key of a list's entry, while `buildLevel` walks the third from top to bottom and asks the file
 * for each key. A new kind needs a row here and a builder with the signature of its table.
 */
#include "scenes/levels/kinds.h"

#include "scenes/racing/racing.h"
#include "scenes/tasks/basics.h"
#include "scenes/tasks/farm.h"
#include "scenes/tasks/field_race.h"
#include "scenes/tasks/fights.h"
#include "scenes/tasks/guides.h"
#include "scenes/tasks/offers.h"
#include "scenes/tasks/on_foot.h"
#include "scenes/tasks/outings.h"
#include "scenes/tasks/people.h"

namespace brindlemoor::scenes {

// The span points into a static array, so it stays valid after the call; a local array would be
// gone by then.
std::span<const Kind<TaskBuilder>> taskKinds() {
  // `builderFor` takes the first row whose name matches, so a second row with the same name would
  // not be reached.
  static constexpr Kind<TaskBuilder> kinds[] = {
      // Any level.
      {"checkpoint", tasks::checkpoint},
      {"eat", tasks::eat},
      {"drink", tasks::drink},
      {"lesson", tasks::lesson},
      {"switch", tasks::switchThings},
      {"shot", tasks::shot},
      {"outro", tasks::outro},
      // With the family.
      {"send", tasks::send},
      {"follow", tasks::follow},
      {"tracks", tasks::tracks},
      {"chase", tasks::chase},
      {"dash", tasks::dash},
      {"see_off", tasks::seeOff},
      {"join", tasks::join},
      {"picnic", tasks::picnic},
      {"shake_tree", tasks::shakeTree},
      {"rescue", tasks::rescue},
      {"herd", tasks::herd},

      // On the farm.
      {"hitch", tasks::hitch},
      {"load", tasks::load},
      {"unload", tasks::unload},
      {"sow", tasks::sow},
      {"water", tasks::water},
      {"fell", tasks::fell},
      {"topple", tasks::topple},
      {"build", tasks::build},
      {"housewarming", tasks::housewarming},
      {"stray", tasks::stray},

      // On foot.
      {"talk", tasks::talk},
      {"mount", tasks::mount},
      {"snack", tasks::snack},
      {"enter_cave", tasks::enterCave},
      {"mate_offer", tasks::mateOffer},
      {"treat", tasks::treat},
      {"bandage", tasks::bandage},
      {"blow_leaves", tasks::blowLeaves},
      {"finale", tasks::finale},

      // Races and fights.
      {"fight", tasks::fight},
      {"break_cage", tasks::breakCage},

      // Offers.
  };
  return kinds;
}

// `rider` is a section as well. The two do not clash, because things and sections are looked up in
// separate tables.
std::span<const Kind<ThingBuilder>> thingKinds() {
  static constexpr Kind<ThingBuilder> kinds[] = {
      // Any level.
      {"prop", things::prop},
      {"animal", things::animal},
      {"person", things::person},
      {"effect", things::effect},
      {"shallows", things::shallows},
      // With the family.
      {"rider", things::rider},
      {"footprints", things::footprints},
      {"hens", things::hens},

      // On the farm.
      {"crop", things::crop},
      {"building", things::building},

      // On foot.
      {"tool", things::tool},
      {"lane_fences", things::laneFences},
      {"crowd", things::crowd},

      // Races and fights.
      {"enemy", things::enemy},
      {"roaring_bear", things::roaringBear},
      {"ally", things::ally},
      {"cage", things::cage},

      // Offers.
      {"reward", things::reward},
      {"magnet_offer", things::magnetOffer},
  };
  return kinds;
}

std::span<const SectionKind> sectionKinds() {
  // The grounds come first because a section may replace `groundHeight`, and what is built later
  // has to stand on the new ground. The order of keys in the file makes no difference: with
  // `coins` written above `arena`, the arena is still built first.
  static constexpr SectionKind kinds[] = {
      // Race mode's grounds.
      {"racecourse", sections::racecourse},
      {"arena", sections::arena},

      // The players.
      {"rider", sections::rider},
      {"on_foot", sections::onFoot},

      // Fights and Free mode.
      {"optional_dash", sections::optionalDash},
      {"refills", sections::refills},

      // Any level.
      {"coins", sections::coins},
  };
  return kinds;
}

}  // namespace brindlemoor::scenes
