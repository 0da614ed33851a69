// The top level of a level's file.

#include "economy/store/item_requirments.h"
#include "scenes/economy.h"
#include "scenes/levels/kinds.h"
#include "scenes/levels/shots.h"
#include "world/cutscene/cutscene_manager.h"

namespace brindlemoor::scenes {
namespace {

using Record = GameManager::level;

// The three lists run in parallel: the same index gives an item's key, icon and price.
void addRequirements(LevelBuilder& level, const data::Node& list) {
  auto& required = level.root.add<ItemRequirments>();
  for (const data::Node& name : list.list()) {
    const auto item = economy().items.find(name.text());
    if (item == economy().items.end()) name.expected("an item of economy.yaml");
    // Tested before the item is added, so the popup can be filled exactly: with three places, the
    // fourth name fails.
    if (required.KeysItems.size() == level.driver.BuyItems.size()) name.fail("the popup has no room for more items");
    required.KeysItems.push_back(item->first);
    required.RequiredIcons.push_back(ui::Sprite::emoji(item->second.icon));
    required.PriceItems.push_back(item->second.price);
  }
  required.TotalRequired_Items = int(required.KeysItems.size());
  required.IsItemRequired = required.TotalRequired_Items > 0;
}

void addChain(LevelBuilder& level, const data::Node& tasks) {
  const Step chain = level.addTasks(tasks);
  // `addTasks` has already refused an empty list, so there is a last entry to blame.
  if (!chain.canEndLevel) tasks.list().back().single().fail("this kind of task cannot be the last");
  level.startWith(chain.first);
}

}  // namespace

Record buildLevel(Stage& stage, const data::Node& file) {
  LevelBuilder level(stage);
  Record record{.lvl = level.root, .Ins = file["instruction"].text()};
  // The position of the word is cast to the enum, so these words must keep the enum's order.
  record.envType = Record::EnvType(file["weather"].oneOf({"SunnyDay", "Night", "Rain", "Danager"}, 0));
  record.levelType = Record::LevelType(
      file["type"].oneOf({"Reguler", "IntroducingLevel", "CartLevel", "Fight", "Race", "StickControl", "Jump"}, 0));
  stage.driver.InfoBox->find("Icon")->get<ui::Image>()->setSprite(ui::Sprite::emoji(file["icon"].text()));
  addRequirements(level, file["requires"]);

  // Done before the sections, which may read this spawn or set their own.
  if (file["spawn"]) level.spawn = level.pose(file["spawn"]);
  if (level.spawn) level.here = level.spawn->position;
  // Registered before anything is built, so that entries and shots can refer to the player by
  // name.
  level.named["player"] = stage.animal;
  for (const SectionKind& section : sectionKinds()) {
    if (file[section.name]) section.build(level, file[section.name]);
  }
  // Can be tested only now, since a section may have supplied the spawn.
  if (!level.spawn) file["spawn"].expected("where the player starts");
  record.Sp = level.add("Spawn", *level.spawn);
  // The animal has to stand at the spawn before the intro is built, because a shot over `player`
  // reads its position.
  stage.animal->setPose(*level.spawn);

  // Things come before tasks, so that a task can look them up by name.
  level.addThings(file["things"]);
  // Race mode's levels end at their finish line, and Free mode's never.
  if (file["tasks"] || stage.mode < ModeIndex::Race) addChain(level, file["tasks"]);
  // Built last: by default `addChain` puts the first task into `afterIntro`, and an object added
  // after this assignment would not be switched on by the intro.
  addCutIn(level, file["intro"], Cutscene_Manager::intro).OnItems_end = level.afterIntro;
  file.refuseUnknownKeys();
  return record;
}

}  // namespace brindlemoor::scenes
