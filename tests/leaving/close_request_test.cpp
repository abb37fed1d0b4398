// The window's close button (the script's `close`): answered as "Exit to
// DOS" on the screens that can leave at once, dropped with the bell on the
// others, one request per close.
#include <gtest/gtest.h>

#include <string>

#include "input/Passwords.h"
#include "tests/launch/MenuFixture.h"

namespace {

using namespace menu_fixture;

const std::string kExitScript = "ZYMSHELL\r\nC:\r\nCD\\\r\n";
const std::string kClickTurnOff = "click 330 155\nwait 0.5\n";
const std::string kOpenMaintenance = "click 250 51\nwait 0.5\n";
const std::string kReturnToMain = "click 300 251\nwait 0.5\n";
const std::string kChirp = "tone 600 5";
const std::string kRightPassword = "type OPENDOOR\nkey Enter\nwait 2\n";
const std::string kWrongPassword = "type WRONG\nkey Enter\n";

struct CloseMenu {
  zymtest::TempDrive c;
  explicit CloseMenu(Settings s) { LayDownMenu(c, s, {}); }
  sim::Result Run(const std::string& script) const {
    return zymtest::Run(c, "wait 0.5\n" + script);
  }
  std::string Script() const { return zymtest::ReadBytes(c.Menu("ZYMMENU.BAT")); }
};

Settings Open() { return Settings{}; }

Settings DosGuarded() {
  Settings s;
  s.passwordDos = "ON";
  s.dosPassword = zym::PasswordDigest("OPENDOOR");
  return s;
}

Settings SaverOn() {
  Settings s;
  s.screenSavers = "ON";
  return s;
}

bool PanelShown(const sim::Shot& shot) {
  return zymtest::Cells(shot, 21, 28, 20) == " Enter your Password";
}

void ExpectExitToDos(const sim::Result& r, const CloseMenu& m, const std::string& where) {
  EXPECT_EQ(r.status, 0) << where;
  EXPECT_EQ(m.Script(), kExitScript) << where;
  EXPECT_TRUE(zymtest::HasEvent(r, "end")) << where;
  EXPECT_FALSE(zymtest::HasEvent(r, "bell")) << where;
}

// Each screen that can leave at once answers a close as "Exit to DOS".
TEST(CloseRequest, EndsTheSessionWhereTheScreenCanLeave) {
  struct Case {
    const char* where;
    Settings settings;
    std::string before;
  };
  const Case cases[] = {
      {"main screen", Open(), ""},
      {"end-of-session dialog", Open(), kClickEndOfSession},
      {"switched off", Open(), kClickEndOfSession + kClickTurnOff + "wait 2\n"},
  };
  for (const Case& c : cases) {
    CloseMenu m(c.settings);
    ExpectExitToDos(m.Run(c.before + "close\nwait 2\n"), m, c.where);
  }
}

TEST(CloseRequest, BlankScreenEndsForItAndTheMainScreenAnswers) {
  CloseMenu m(SaverOn());
  sim::Result r = m.Run("wait 121\nshot blank\nclose\nwait 2\n");
  EXPECT_TRUE(zymtest::AreaIs(zymtest::ShotNamed(r, "blank"), 0, 0, 639, 349, 0));
  ExpectExitToDos(r, m, "blank screen");
}

TEST(CloseRequest, IsAskedBehindTheDosPasswordOnce) {
  // One close, a wrong password: the alarm, then the main screen stays;
  // the panel does not come back by itself.
  CloseMenu m(DosGuarded());
  sim::Result r = m.Run("close\nwait 0.5\nshot panel\n" + kWrongPassword + "wait 15\n");
  EXPECT_TRUE(PanelShown(zymtest::ShotNamed(r, "panel")));
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(zymtest::CountEvents(r, kChirp), 25);
  EXPECT_FALSE(PanelShown(zymtest::FinalShot(r)));
  EXPECT_EQ(zymtest::Cells(zymtest::FinalShot(r), 14, 7, 7), "Zymware");
  EXPECT_EQ(m.Script(), kOldScript);
}

TEST(CloseRequest, CutsTheAlarmShortAndAsksAgain) {
  CloseMenu m(DosGuarded());
  sim::Result r = m.Run(kClickExitToDos + kWrongPassword + "wait 2\nclose\nwait 0.5\nshot again\n" +
                        kRightPassword);
  EXPECT_LT(zymtest::CountEvents(r, kChirp), 10);
  EXPECT_TRUE(PanelShown(zymtest::ShotNamed(r, "again")));
  ExpectExitToDos(r, m, "alarm");
}

TEST(CloseRequest, AfterTurnOffIsBehindTheDosPassword) {
  CloseMenu m(DosGuarded());
  sim::Result r =
      m.Run(kClickEndOfSession + kClickTurnOff + "wait 2\nclose\nwait 0.5\n" + "shot panel\n" +
            kWrongPassword + "wait 12\nshot refused\n" + "close\nwait 0.5\n" + kRightPassword);
  EXPECT_TRUE(PanelShown(zymtest::ShotNamed(r, "panel")));
  // Refused: the switched-off screen as it was, its lamps included.
  const sim::Shot& refused = zymtest::ShotNamed(r, "refused");
  EXPECT_EQ(zymtest::Cells(refused, 17, 34, 14), "End of Session");
  EXPECT_TRUE(zymtest::AreaIs(refused, 262, 153, 275, 156, 14));
  EXPECT_TRUE(zymtest::AreaIs(refused, 262, 185, 275, 188, 12));
  ExpectExitToDos(r, m, "switched off");
}

// Where the screen cannot leave at once, the close is dropped with the
// bell and nothing comes of it afterwards.
TEST(CloseRequest, IsDroppedWithTheBellWhereTheScreenCannotLeave) {
  struct Case {
    const char* where;
    Settings settings;
    std::string before, after;
  };
  const Case cases[] = {
      {"maintenance menu", Open(), kOpenMaintenance, kReturnToMain},
      // The password's entry field: a wrong password then sounds the whole
      // alarm and the main screen stays.
      {"entry field", DosGuarded(), kClickExitToDos + "type WR\n", "type ONG\nkey Enter\n"},
  };
  for (const Case& c : cases) {
    CloseMenu m(c.settings);
    sim::Result r = m.Run(c.before + "close\nwait 0.5\n" + c.after + "wait 12\n");
    EXPECT_EQ(r.status, 3) << c.where;
    EXPECT_EQ(zymtest::CountEvents(r, "bell"), 1) << c.where;
    EXPECT_EQ(zymtest::Cells(zymtest::FinalShot(r), 14, 7, 7), "Zymware") << c.where;
    EXPECT_FALSE(PanelShown(zymtest::FinalShot(r))) << c.where;
    EXPECT_EQ(m.Script(), kOldScript) << c.where;
  }
}

}  // namespace
