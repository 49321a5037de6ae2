/*
 * Linear searches over the constant quest tables, where a version's number follows from its
 * address.
 */
#include "quests/quest_table.h"

namespace quests {

const QuestVersion* find_version(int32_t gorevId, int32_t seviye) {
  for (const QuestVersion& v : kQuestVersionKeys)
    if (v.gorevId == gorevId && v.min_level <= seviye && seviye <= v.max_level) return &v;
  return nullptr;
}

// Needs a reference into the table itself, never a copy: quest 2's level-1 row, at index 14, gives
// 15.
size_t version_number(const QuestVersion& v) { return static_cast<size_t>(&v - kQuestVersionKeys) + 1; }

GoalLineVariant goal_line_forms(const QuestVersion& v) {
  // Quest 3's min_level is kAnyLevelBelow, so only its level-0 row can match.
  for (const GoalLineVariant& row : kGoalLineVariants)
    if (row.gorevId == v.gorevId && (row.level == 0 || row.level == v.min_level)) return row;
  return {v.gorevId, v.min_level, kStandardForm, kStandardForm, kStandardForm};
}

}  // namespace quests
