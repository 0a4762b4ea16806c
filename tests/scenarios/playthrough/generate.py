#!/usr/bin/env python3
"""Writes the six playthrough scenarios: each level played from the main menu with the farm's
own controls only (build, fill, buy seed, feed, dose, change water, sell, keep the harvest
reports) until its final result, whose OK stores the best score and unlocks the next level.

The player works in rounds: stock every pond, then care for the ponds in slices of a few
seconds (feed each pond, change the water and dose now and then, buy feed and medicine when
the stock runs low) until the fish are grown, sell every pond and keep the reports.

    python3 tests/scenarios/playthrough/generate.py      # rewrites level1.scn .. level6.scn

The game is deterministic (seeded random deaths), so each plan below was chosen by playing it:
how many rounds, how long the fish grow, how often the water is changed and the ponds dosed.
A change to the game's rules can call for a new plan; each level's score must still win it.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# Best scores that unlock each level on the main menu (each level's own is left unset).
UNLOCK = [("lvl2", "l2", 30), ("lvl3", "l3", 60), ("lvl4", "l4", 550), ("lvl5", "l5", 1600), ("lvl6", "l6", 3100)]
# The lowest score that wins each level with a star on the main menu.
LOWEST_WIN = {1: 1, 2: 1, 3: 500, 4: 1500, 5: 3000, 6: 10000}
SLOT_OF_LEVEL = {1: ("lvl2", "l2"), 2: ("lvl3", "l3"), 3: ("lvl4", "l4"), 4: ("lvl5", "l5"), 5: ("lvl6", "l6"),
                 6: ("lvl1", "l1")}


def suffix(pond):
    return "" if pond == 1 else "_%d" % pond


class Player:
    def __init__(self, level, plan):
        self.level = level
        self.plan = plan
        self.lines = []
        self.feed = 0        # the farm's feed stock, as the player counts it
        self.medicine = 0
        self.ponds = []
        self.built = set()

    def say(self, *lines):
        self.lines.extend(lines)

    def note(self, words):
        self.say("", "# " + words)

    # ------------------------------------------------------------ the farm's controls
    def enter(self):
        for slot, key, value in UNLOCK[: self.level - 1]:
            self.say("slot %s %s %d" % (slot, key, value))
        self.say("launch", "until step == 3", "click mainmenu/level%dbtn" % self.level,
                 "until step == %d" % (3 * self.level + 2))

    def build(self, pond):
        s = suffix(pond)
        self.say("until farm/build%dbtn clickable == true max 100" % pond, "click farm/build%dbtn" % pond,
                 "until farm/isiairbtn%s clickable == true max 100" % s)

    def first_fill(self, pond):
        s = suffix(pond)
        self.say("click farm/isiairbtn%s" % s)
        if self.level == 1:
            self.say("until farm/beliikanmc frame == 28 max 300")
        else:
            self.say("until farm/buyikanbtn%s clickable == true max 300" % s)

    def stock(self, pond):
        s = suffix(pond)
        truck = "farm/beliikanmc%s" % s
        if self.level > 1:
            self.say("click farm/buyikanbtn%s" % s, "until %s frame == 28 max 100" % truck)
        for bag in (1, 2, 3):
            self.say("drag %s/ikan%d %s/target1" % (truck, bag, truck), "frames 2")
        self.say("until %s frame == 1 max 200" % truck, "until farm/sellikanbtn%s clickable == true max 100" % s)

    def visit_truck(self, button, truck, item, items, bought):
        """Opens a truck, drops `bought` of its `items` items and lets it go."""
        self.say("until farm/%s clickable == true max 200" % button, "click farm/%s" % button,
                 "until %s frame == 28 max 100" % truck)
        for n in range(1, bought + 1):
            self.say("drag %s/%s%d %s/target1" % (truck, item, n, truck), "frames 2")
        if bought < items:
            self.say("click %s/skipbtn" % truck)
        self.say("until %s frame == 1 max 200" % truck)

    def buy_feed(self, sacks=4):
        self.visit_truck("buypakanbtn", "farm/belipakanmc", "karung", 4, sacks)
        self.feed += 100 * sacks

    def buy_medicine(self, bottles=1):
        self.visit_truck("buyobatbtn", "farm/beliobatmc", "obat", 3, bottles)
        self.medicine += 100 * bottles

    def feed_pond(self, pond):
        if self.feed < 25:
            self.buy_feed(self.plan.get("sacks", 4))
        self.say("drag farm/kasihpakanmc/kmakan farm/kasihpakanmc/target%d" % pond)
        self.feed -= 25

    def dose(self, pond):
        if self.medicine < 100:
            self.buy_medicine()
        self.say("drag farm/kasihobatmc/kobat farm/kasihobatmc/target%d" % pond)
        self.medicine -= 100

    def change_water(self, pond):
        s = suffix(pond)
        self.say("until farm/buangairbtn%s clickable == true max 100" % s, "click farm/buangairbtn%s" % s,
                 "until farm/isiairbtn%s clickable == true max 100" % s, "click farm/isiairbtn%s" % s,
                 "until farm/buangairbtn%s clickable == true max 100" % s)

    def sell(self, pond):
        """One sale visit that empties the pond: a quick player drops load after load before the
        truck has moved on (each drop sells 750 fish, or all that are left; a drop on the empty
        pond ends the visit), then lets the truck go."""
        s = suffix(pond)
        sale = "farm/jualiikanmc%s" % s
        loads = 8 if self.level == 6 else 4  # a pond holds at most 6000 fish on level 6, 3000 elsewhere
        self.say("until farm/sellikanbtn%s clickable == true max 100" % s, "click farm/sellikanbtn%s" % s,
                 "until %s frame == 28 max 100" % sale)
        for _ in range(loads):
            self.say("drag %s/jikan %s/target1" % (sale, sale))
        self.say("click %s/skipbtn" % sale, "until %s frame == 1 max 100" % sale)

    def keep_report(self):
        self.say("until farm/sukses frame == 2 max 100", "click farm/sukses/keepbtn", "frames 2")

    # ------------------------------------------------------------ a round of the farm
    def care(self, slices):
        plan = self.plan
        for i in range(1, slices + 1):
            # Small fish need feeding less often; big ones, whose feeding goes less far, twice.
            every = plan.get("feed_every", 1) if i < plan.get("feed_often_from", 0) else 1
            portions = 2 if i >= plan.get("feed_twice_from", slices + 1) else 1
            for pond in self.ponds:
                if i % every == 0:
                    for _ in range(portions):
                        self.feed_pond(pond)
            # Water changes and doses of the ponds fall on different slices.
            for j, pond in enumerate(self.ponds):
                if plan.get("water_every") and (i + j) % plan["water_every"] == 0:
                    self.change_water(pond)
                if i - j in plan.get("dose_at", ()):
                    self.dose(pond)
            self.say("seconds %d" % plan.get("slice", 12))
            if plan.get("watch"):
                for pond in self.ponds:
                    self.say("dump farm/brtikan%s" % suffix(pond), "dump farm/jmlikan%s" % suffix(pond))
                self.say("dump farm/jmluang")

    def round(self, ponds):
        self.ponds = ponds
        for pond in ponds:
            if pond not in self.built:
                self.build(pond)
                self.built.add(pond)
        for pond in ponds:
            self.first_fill(pond)
            self.stock(pond)
        self.care(self.plan["slices"])
        for pond in self.ponds:
            self.sell(pond)
            if self.level >= 3:
                self.keep_report()

    def finish(self, score_check):
        level = self.level
        slot, key = SLOT_OF_LEVEL[level]
        final = "farm/sukses" if level <= 2 else "farm/sukses2"
        self.note("The final result opens; OK hands the score on and the level ends.")
        self.say("until %s frame == 2 max 200" % final, "expect %s/okbtn clickable == true" % final,
                 "expect %s/starmc frame >= 3" % final)
        self.say(score_check)
        if self.plan.get("watch"):
            self.say("dump %s/%s" % (final, "tscore" if level <= 2 else "tscore2"), "dump farm/jmluang")
        self.say("click %s/okbtn" % final, "frames 1", "expect step == %d" % (3 * level + 3), "until step == 3 max 2000")
        self.note("The best score is stored, the level shows at least one star, the next level is open.")
        self.say("expect slot %s %s >= %d" % (slot, key, LOWEST_WIN[level]),
                 "expect mainmenu/nilailv%d visible == true" % level,
                 "expect mainmenu/nilailv%d/bintang1 visible == true" % level)
        if level < 6:
            self.say("expect mainmenu/level%dbtn clickable == true" % (level + 1))

    def script(self):
        return "\n".join(self.lines) + "\n"


PLANS = {
    1: dict(rounds=[[1]], slices=17, slice=12),
    2: dict(rounds=[[1]], slices=16, slice=12),
    3: dict(rounds=[[1]], slices=20, slice=12, feed_every=2, feed_often_from=11, water_every=5, dose_at=(11,)),
    4: dict(rounds=[[1], [1], [1], [1]], slices=20, slice=12, feed_every=2, feed_often_from=11, water_every=4,
            dose_at=(11,)),
    5: dict(rounds=[[1, 2]] + [[1, 2, 3]] * 4, slices=20, slice=12, feed_every=2, feed_often_from=11, water_every=8),
    6: dict(rounds=[[1, 2]] + [[1, 2, 3]] * 3 + [[1, 2]], slices=22, slice=10, feed_every=2, feed_often_from=7,
            feed_twice_from=14, water_every=4, dose_at=(8, 16)),
}


def playthrough(level):
    plan = PLANS[level]
    p = Player(level, plan)
    p.say("# Level %d played from the main menu to its final result with the farm's own controls." % level,
          "# Written by generate.py in this folder.")
    p.enter()
    for r, ponds in enumerate(plan["rounds"]):
        p.note("Round %d: pond%s %s." % (r + 1, "s" if len(ponds) > 1 else "", ", ".join(map(str, ponds))))
        p.round(ponds)
    score_field = "farm/sukses/tscore" if level <= 2 else "farm/sukses2/tscore2"
    p.finish("expect %s number >= %d" % (score_field, LOWEST_WIN[level]))
    return p.script()


if __name__ == "__main__":
    for level in sorted(PLANS):
        with open(os.path.join(HERE, "level%d.scn" % level), "w") as f:
            f.write(playthrough(level))
