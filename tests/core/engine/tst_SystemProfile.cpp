#include "core/engine/BaseUnits.h"
#include "core/engine/CurveModel.h"
#include "core/engine/SystemProfile.h"
#include "core/text/NumberText.h"

#include <QTest>
#include <cmath>

namespace {

bool near(double a, double b, double tolerance = 1e-9)
{
    return std::fabs(a - b) <= tolerance * std::max(1.0, std::fabs(b));
}

// A fan at 4 in wg and 10 HP shaft power with a peak efficiency of 80 % at the
// design flow 6362 x 0.8 x 10 / 4 = 12724 cfm and 60 % at half of it. The fan
// curve is the straight line head = 2 - q (pressure 4 (2 - q)), which meets
// the design point; the control curve is 0.8 + 3.2 q^2.
CurveModel fanModel(double startRatio = 0)
{
    CurveModel model;
    model.DesignHead = 4;
    model.SetPointHead = 0.8;
    model.RemovedDrop = 0;
    model.ShaftPower = 10;
    model.DesignFlow = 12724;
    model.PeakEfficiency = 0.8;
    model.PeakEfficiencyFlow = 12724;
    model.AdditionalEfficiency = 0.6;
    model.AdditionalEfficiencyFlow = 6362;
    model.CurveCoefficients = { 0, -1, 2, 0 };
    model.StartFlow = startRatio * model.DesignFlow;
    model.StartRatio = startRatio;
    if (!updateEfficiencyCurve(model) || !updateSurgeReference(model, false))
        qFatal("test model invalid");
    return model;
}

// A 10 HP motor at 90 % with a 97 % drive: full-load loss 0.1 x 10 / 0.9 = 10/9 HP.
MotorData tenHorsepowerMotor()
{
    return *motorData(10, 10, 90, 97);
}

constexpr double FullLoadLoss = 10.0 / 9;

// Fills every value with a mark that no computation produces.
SystemProfile markedProfile()
{
    SystemProfile profile;
    profile.InputPower.fill(-7);
    profile.LimitFlag.fill(true);
    return profile;
}

bool untouched(const SystemProfile& profile)
{
    for (int p = 0; p < SystemProfile::PointCount; ++p)
        if (profile.InputPower[size_t(p)] != -7 || !profile.LimitFlag[size_t(p)])
            return false;
    return true;
}

} // namespace

class tst_SystemProfile : public QObject
{
    Q_OBJECT

private slots:
    void motorLosses();
    void motorNeedsEfficiency();

    void constantVolume();
    void cycling_data();
    void cycling();

    void driveAtDesignPoint();
    void drivePartFlow_data();
    void drivePartFlow();
    void damper_data();
    void damper();
    void guideVanes_data();
    void guideVanes();

    void noFlagsWithoutStartPoint();
    void damperFlagsBelowStartPoint();
    void surgeFlags_data();
    void surgeFlags();
    void flaggedFromFullFlow();

    void negativeSystemHeadStops();
    void efficiencyFailureStops_data();
    void efficiencyFailureStops();

    void fanPassFillsEveryProfile();
    void pumpPassHasNoGuideVanes();
};

void tst_SystemProfile::motorLosses()
{
    const std::optional<MotorData> motor = motorData(40, 50, 90, 95);
    QVERIFY(motor);
    // (1 - 0.9) x 50 / 0.9 = 5.555...
    QVERIFY(near(motor->fullLoadLoss, 50.0 / 9));
    QCOMPARE(motor->motorEfficiency, 0.9);
    QCOMPARE(motor->driveEfficiency, 0.95);
    QCOMPARE(motor->shaftPower, 40.0);
}

void tst_SystemProfile::motorNeedsEfficiency()
{
    QVERIFY(!motorData(40, 50, 0, 95));
}

void tst_SystemProfile::constantVolume()
{
    SystemProfile profile = markedProfile();
    profile.InputPower[0] = 0;
    profile.LimitFlag[0] = false;
    QCOMPARE(computeConstantVolumeProfile(*motorData(50, 60, 90, 97), profile), ProfileStatus::Ok);
    // Ps / motor efficiency = 50 / 0.9 = 55.56 HP at every percentage,
    // 0.746 x 55.56 = 41.4 kW shown as 41.
    for (int p = 1; p <= 100; ++p) {
        QVERIFY(near(profile.InputPower[size_t(p)], 50 / 0.9));
        QVERIFY(!profile.LimitFlag[size_t(p)]);
    }
    QCOMPARE(FormatGrouped(KilowattFactor * profile.InputPower[50]), QStringLiteral("41"));
    QCOMPARE(profile.InputPower[0], 0.0);
}

void tst_SystemProfile::cycling_data()
{
    QTest::addColumn<int>("p");
    // q x Ps / motor efficiency: half of the constant volume value at 50 %.
    QTest::newRow("100 %") << 100;
    QTest::newRow("50 %") << 50;
    QTest::newRow("1 %") << 1;
}

void tst_SystemProfile::cycling()
{
    QFETCH(int, p);
    const MotorData motor = *motorData(50, 60, 90, 97);
    SystemProfile cycling = markedProfile();
    SystemProfile constant;
    QCOMPARE(computeCyclingProfile(motor, cycling), ProfileStatus::Ok);
    QCOMPARE(computeConstantVolumeProfile(motor, constant), ProfileStatus::Ok);
    QVERIFY(near(cycling.InputPower[size_t(p)], p / 100.0 * constant.InputPower[size_t(p)]));
    QVERIFY(!cycling.LimitFlag[size_t(p)]);
    QVERIFY(!hasLimitFlag(cycling));
}

void tst_SystemProfile::driveAtDesignPoint()
{
    const CurveModel model = fanModel();
    SystemProfile profile;
    QCOMPARE(computeDriveProfile(model, tenHorsepowerMotor(), FanFlowConstant, profile),
        ProfileStatus::Ok);
    // At 100 % with no removed drop: head 1, speed 1, efficiency = peak, so the
    // shaft power is 12724 x 4 / (6362 x 0.8) = 10 HP; with Ps = Pm the load
    // ratio is 1 and the motor loss Lm (0.35 + 0.14 + 0.35 + 0.16) = Lm; the
    // drive adds (1 - 0.97) / 0.97 of the motor input: (10 + Lm) / 0.97.
    QVERIFY(near(profile.InputPower[100], (10 + FullLoadLoss) / 0.97));
    QVERIFY(profile.InputPower[100] > model.ShaftPower);
    QCOMPARE(profile.InputPower[0], 0.0);
}

void tst_SystemProfile::drivePartFlow_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<double>("removedDrop");
    QTest::addColumn<double>("shaft");
    QTest::addColumn<double>("speed");

    // At 50 %: head (0.8 + 3.2 / 4) / 4 = 0.4; efficiency 0.6 + 0.75 x 0.2 =
    // 0.75; shaft power 0.5 x 12724 x 0.4 x 4 / (6362 x 0.75) = 1.6 / 0.75;
    // speed sqrt(0.4).
    QTest::newRow("50 %") << 50 << 0.0 << 1.6 / 0.75 << std::sqrt(0.4);
    // At 100 % with a removed drop of 0.4: head (0.8 + 2.8) / 4 = 0.9 at the
    // peak efficiency, shaft power 12724 x 0.9 x 4 / (6362 x 0.8) = 9; the
    // speed ignores the removed drop: 1.
    QTest::newRow("removed drop") << 100 << 0.4 << 9.0 << 1.0;
}

void tst_SystemProfile::drivePartFlow()
{
    QFETCH(int, p);
    QFETCH(double, removedDrop);
    QFETCH(double, shaft);
    QFETCH(double, speed);

    CurveModel model = fanModel();
    model.RemovedDrop = removedDrop;
    SystemProfile profile;
    QCOMPARE(computeDriveProfile(model, tenHorsepowerMotor(), FanFlowConstant, profile),
        ProfileStatus::Ok);
    // Load ratio t = s / 10 / speed; with r = Ps / Pm = 1 the motor loss is
    // Lm (0.35 + 0.49 t + 0.16 n), and the drive loss
    // 0.03 / 0.97 x (0.5 x motor input + 0.5 x (Pm + Lm)).
    const double t = shaft / 10 / speed;
    const double motorInput = shaft + FullLoadLoss * (0.35 + 0.49 * t + 0.16 * speed);
    const double expected
        = motorInput + 0.03 / 0.97 * (0.5 * motorInput + 0.5 * (10 + FullLoadLoss));
    QVERIFY(near(profile.InputPower[size_t(p)], expected));
}

void tst_SystemProfile::damper_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<double>("power");

    // Motor loss at full speed: (0.1 / 0.9) x 10 x (0.51 + 0.49 (s / 10)^2).
    // 100 %: fluid power 12724 x 4 / 6362 = 8 HP at 80 %: s = 10, loss = 10/9.
    QTest::newRow("100 %") << 100 << 10 + FullLoadLoss;
    // 50 %: 6362 cfm at 4 x 1.5 = 6 in wg is 6 HP, at 60 %: s = 10 again.
    QTest::newRow("50 %") << 50 << 10 + FullLoadLoss;
}

void tst_SystemProfile::damper()
{
    QFETCH(int, p);
    QFETCH(double, power);
    SystemProfile profile;
    QCOMPARE(
        computeDamperProfile(fanModel(), false, tenHorsepowerMotor(), FanFlowConstant, profile),
        ProfileStatus::Ok);
    QVERIFY(near(profile.InputPower[size_t(p)], power));
}

void tst_SystemProfile::guideVanes_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<double>("removedDrop");
    QTest::addColumn<double>("power");

    // 100 %: control head 1, power fraction 1, s = 10, loss 10/9.
    QTest::newRow("100 %") << 100 << 0.0 << 10 + FullLoadLoss;
    // 50 %: head 0.4, g q = 0.2, fraction 0.45 x 0.8 + 0.2 = 0.56: s = 5.6,
    // loss (10/9) (0.51 + 0.49 x 0.56^2).
    const double halfFlow = 5.6 + FullLoadLoss * (0.51 + 0.49 * 0.56 * 0.56);
    QTest::newRow("50 %") << 50 << 0.0 << halfFlow;
    // The vanes follow the whole control curve: a removed drop changes nothing.
    QTest::newRow("50 %, removed drop") << 50 << 0.4 << halfFlow;
}

void tst_SystemProfile::guideVanes()
{
    QFETCH(int, p);
    QFETCH(double, removedDrop);
    QFETCH(double, power);
    CurveModel model = fanModel();
    model.RemovedDrop = removedDrop;
    SystemProfile profile;
    QCOMPARE(computeGuideVaneProfile(model, tenHorsepowerMotor(), profile), ProfileStatus::Ok);
    QVERIFY(near(profile.InputPower[size_t(p)], power));
}

void tst_SystemProfile::noFlagsWithoutStartPoint()
{
    CurveModel model = fanModel(0);
    SystemProfiles profiles;
    QCOMPARE(computeSystemProfiles(Application::Fan, model, false, tenHorsepowerMotor(), profiles),
        ProfileStatus::Ok);
    for (const SystemProfile* profile : { &profiles.Drive, &profiles.FanDamper, &profiles.GuideVane,
             &profiles.Cycling, &profiles.ConstantVolume })
        QVERIFY(!hasLimitFlag(*profile));
}

void tst_SystemProfile::damperFlagsBelowStartPoint()
{
    const CurveModel model = fanModel(0.4);
    SystemProfile profile;
    QCOMPARE(computeDamperProfile(model, false, tenHorsepowerMotor(), FanFlowConstant, profile),
        ProfileStatus::Ok);
    // Flow q x 12724 lies left of the start point 0.4 x 12724 below 40 %; there
    // the power stays at the 40 % value.
    for (int p = 1; p <= 100; ++p) {
        QCOMPARE(profile.LimitFlag[size_t(p)], p < 40);
        if (p < 40)
            QCOMPARE(profile.InputPower[size_t(p)], profile.InputPower[40]);
    }
    QVERIFY(profile.InputPower[40] != profile.InputPower[41]);
    QVERIFY(hasLimitFlag(profile));
}

void tst_SystemProfile::surgeFlags_data()
{
    QTest::addColumn<bool>("guideVanes");
    QTest::newRow("drive") << false;
    QTest::newRow("guide vanes") << true;
}

void tst_SystemProfile::surgeFlags()
{
    QFETCH(bool, guideVanes);
    // Start at 40 %: the surge line runs through (0.4, 4 x 1.6 = 6.4), so it
    // is 40 q^2. Both systems work on 0.8 + 3.2 q^2 (no removed drop), which
    // lies above it for 36.8 q^2 < 0.8, that is q < 0.1474: 1 % to 14 %.
    const CurveModel model = fanModel(0.4);
    QCOMPARE(model.SurgeReferencePressure, 6.4);
    SystemProfile profile;
    const ProfileStatus status = guideVanes
        ? computeGuideVaneProfile(model, tenHorsepowerMotor(), profile)
        : computeDriveProfile(model, tenHorsepowerMotor(), FanFlowConstant, profile);
    QCOMPARE(status, ProfileStatus::Ok);
    for (int p = 1; p <= 100; ++p) {
        QCOMPARE(profile.LimitFlag[size_t(p)], p <= 14);
        if (p <= 14)
            QCOMPARE(profile.InputPower[size_t(p)], profile.InputPower[15]);
    }
}

void tst_SystemProfile::flaggedFromFullFlow()
{
    // A start point at 120 %: every damper point is flagged, and the 100 %
    // point, having no higher one, keeps its own value.
    SystemProfile free;
    SystemProfile flagged;
    const MotorData motor = tenHorsepowerMotor();
    QCOMPARE(
        computeDamperProfile(fanModel(0), false, motor, FanFlowConstant, free), ProfileStatus::Ok);
    QCOMPARE(computeDamperProfile(fanModel(1.2), false, motor, FanFlowConstant, flagged),
        ProfileStatus::Ok);
    QCOMPARE(flagged.InputPower[100], free.InputPower[100]);
    for (int p = 1; p <= 100; ++p) {
        QVERIFY(flagged.LimitFlag[size_t(p)]);
        QCOMPARE(flagged.InputPower[size_t(p)], free.InputPower[100]);
    }
}

void tst_SystemProfile::negativeSystemHeadStops()
{
    // Removed drop 5 > 4 - 0.8: at 100 % the drive's head is (0.8 - 1.8) / 4 < 0.
    CurveModel model = fanModel();
    model.RemovedDrop = 5;
    SystemProfiles profiles;
    profiles.Drive = markedProfile();
    profiles.FanDamper = markedProfile();
    profiles.Cycling = markedProfile();
    QCOMPARE(computeSystemProfiles(Application::Fan, model, false, tenHorsepowerMotor(), profiles),
        ProfileStatus::NegativeSystemHead);
    QVERIFY(untouched(profiles.Drive));
    QVERIFY(untouched(profiles.FanDamper));
    QVERIFY(untouched(profiles.Cycling));
}

void tst_SystemProfile::efficiencyFailureStops_data()
{
    QTest::addColumn<double>("additional");
    QTest::addColumn<double>("additionalFlow");
    // The floor is 0.8 / 3: the logarithm fails at or below it.
    QTest::newRow("below the floor") << 0.2 << 6362.0;
    // The additional point at the peak's flow: zero denominator.
    QTest::newRow("same flow as the peak") << 0.6 << 12724.0;
}

void tst_SystemProfile::efficiencyFailureStops()
{
    QFETCH(double, additional);
    QFETCH(double, additionalFlow);
    CurveModel model = fanModel();
    model.AdditionalEfficiency = additional;
    model.AdditionalEfficiencyFlow = additionalFlow;
    SystemProfiles profiles;
    profiles.Drive = markedProfile();
    QCOMPARE(computeSystemProfiles(Application::Fan, model, false, tenHorsepowerMotor(), profiles),
        ProfileStatus::ArithmeticFailure);
    QVERIFY(untouched(profiles.Drive));
}

void tst_SystemProfile::fanPassFillsEveryProfile()
{
    CurveModel model = fanModel();
    model.EfficiencyWidth = 0; // computed by the pass itself
    SystemProfiles profiles;
    profiles.PumpDamper = markedProfile();
    QCOMPARE(computeSystemProfiles(Application::Fan, model, false, tenHorsepowerMotor(), profiles),
        ProfileStatus::Ok);
    QVERIFY(model.EfficiencyWidth > 0);
    for (const SystemProfile* profile : { &profiles.Drive, &profiles.FanDamper, &profiles.GuideVane,
             &profiles.Cycling, &profiles.ConstantVolume }) {
        QCOMPARE(profile->InputPower[0], 0.0);
        for (int p = 1; p <= 100; ++p)
            QVERIFY(profile->InputPower[size_t(p)] > 0);
    }
    QVERIFY(untouched(profiles.PumpDamper));
}

void tst_SystemProfile::pumpPassHasNoGuideVanes()
{
    // The same figures as a pump: 3960 x 0.8 x 10 / 4 = 7920 GPM.
    CurveModel model = fanModel();
    model.DesignFlow = 7920;
    model.PeakEfficiencyFlow = 7920;
    model.AdditionalEfficiencyFlow = 3960;
    SystemProfiles profiles;
    profiles.GuideVane = markedProfile();
    profiles.FanDamper = markedProfile();
    QCOMPARE(computeSystemProfiles(Application::Pump, model, false, tenHorsepowerMotor(), profiles),
        ProfileStatus::Ok);
    QVERIFY(untouched(profiles.GuideVane));
    QVERIFY(untouched(profiles.FanDamper));
    // The throttling valve at 100 %: 7920 x 4 / 3960 = 8 HP of fluid power at 80 %.
    QVERIFY(near(profiles.PumpDamper.InputPower[100], 10 + FullLoadLoss));
    QVERIFY(near(profiles.Drive.InputPower[100], (10 + FullLoadLoss) / 0.97));
}

QTEST_APPLESS_MAIN(tst_SystemProfile)
#include "tst_SystemProfile.moc"
