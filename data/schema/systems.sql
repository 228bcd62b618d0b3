-- Catalog database (systems.mdb): every table, column and named index.
--
-- Declared types are the Jet-like vocabulary the database layer reads back (see README.md).
-- Index names are written "Table.IndexName": the layer strips "Table." to get the name Seek uses.
-- Columns are NULL-able and carry no defaults: readers treat Null through their own defaults.
-- Key columns are NOT NULL. The implicit rowid stays the identity of every row (no INTEGER PRIMARY KEY),
-- so rows with equal index keys keep their insertion order.
--
-- Unit companion columns ("...Units") hold the 10-character padded unit code and are TEXT(10)
-- whatever their prefix ("sngTorqueUnits" is text).

------------------------------------------------------------------------------------------------
-- Units and materials
------------------------------------------------------------------------------------------------

-- Families of units. No key: the rows of a family follow each other in the index, in insertion order,
-- and that order is the order of the unit lists.
CREATE TABLE "UnitTypes" (
    "UnitType"       TEXT(50) COLLATE NOCASE,
    "Unit"           TEXT(10) COLLATE NOCASE,
    "englishdefault" BIT,
    "metricdefault"  BIT
);
CREATE INDEX "UnitTypes.UnitType" ON "UnitTypes" ("UnitType");

-- One row per ordered pair of unit codes: result = (value + PriorAdd) * xfactor + PostAdd.
CREATE TABLE "Conversions" (
    "UnitsFrom" TEXT(10) COLLATE NOCASE,
    "UnitsTo"   TEXT(10) COLLATE NOCASE,
    "xfactor"   DOUBLE,
    "PriorAdd"  DOUBLE,
    "PostAdd"   DOUBLE
);
CREATE INDEX "Conversions.UnitsFrom" ON "Conversions" ("UnitsFrom");

-- Material densities (kg/m^3) for the pick list, strDesc may hold "(Lang=n)" pieces.
CREATE TABLE "Densities" (
    "DensityID"  LONG NOT NULL,
    "sngDensity" SINGLE,
    "strDesc"    TEXT(255) COLLATE NOCASE
);
CREATE UNIQUE INDEX "Densities.DensityID" ON "Densities" ("DensityID");

-- Friction coefficients for the pick list.
CREATE TABLE "Frictions" (
    "FrictionID"  LONG NOT NULL,
    "sngFriction" SINGLE,
    "strDesc"     TEXT(255) COLLATE NOCASE
);
CREATE UNIQUE INDEX "Frictions.FrictionID" ON "Frictions" ("FrictionID");

-- One row: the data version of the catalog. Only the catalog modification tool copies it (whole row,
-- column by column), so the column names are ours.
CREATE TABLE "System" (
    "DataVersion" TEXT(50) COLLATE NOCASE,
    "DataDate"    DATETIME
);

------------------------------------------------------------------------------------------------
-- Product families
------------------------------------------------------------------------------------------------

-- Servo, gearmotor, linear, direct-drive, A&D, electric cylinder, rodless and slide families.
-- SystemType and ProductDescription may carry one piece per language.
CREATE TABLE "SystemTypes" (
    "SystemTypeID"       LONG NOT NULL,
    "SystemType"         TEXT(255) COLLATE NOCASE,
    "MotorType"          TEXT(50) COLLATE NOCASE,
    "SystemPicture"      TEXT(50) COLLATE NOCASE,  -- picture number as text, or empty
    "ProductDescription" TEXT(255) COLLATE NOCASE,
    "DisplayOrder"       LONG,
    "Voltage"            TEXT(50) COLLATE NOCASE,
    "logActuatorSystem"  BIT,
    "logSlideSystem"     BIT,
    "logRodlessSystem"   BIT,
    "logPush"            BIT,
    "logActive"          BIT,
    "logLegacy"          BIT,
    "logObsolete"        BIT,
    "logQTW"             BIT,
    "logQTV"             BIT,
    "logADProduct"       BIT,
    "logBrake"           BIT,
    "logShaftSeal"       BIT,
    "logResolver"        BIT,
    "logIncEnc"          BIT,
    "logSinEnc"          BIT,
    "logTFX"             BIT,
    "logBiSS"            BIT
);
CREATE UNIQUE INDEX "SystemTypes.SystemTypeID" ON "SystemTypes" ("SystemTypeID");
CREATE INDEX "SystemTypes.DisplayOrder" ON "SystemTypes" ("DisplayOrder");

-- Step motor families. The family and status flags match SystemTypes so that a structure check
-- finds nothing to add.
CREATE TABLE "StepSystemTypes" (
    "SystemTypeID"       LONG NOT NULL,
    "SystemType"         TEXT(255) COLLATE NOCASE,
    "SystemPicture"      TEXT(50) COLLATE NOCASE,
    "ProductDescription" TEXT(255) COLLATE NOCASE,
    "DisplayOrder"       LONG,
    "Voltage"            TEXT(50) COLLATE NOCASE,
    "logSize17"          BIT,
    "logSize23"          BIT,
    "logSize34"          BIT,
    "logSize42"          BIT,
    "logStepDir"         BIT,
    "logOSC"             BIT,
    "logIndexer"         BIT,
    "logProgram"         BIT,
    "logADProduct"       BIT,
    "logActuatorSystem"  BIT,
    "logSlideSystem"     BIT,
    "logRodlessSystem"   BIT,
    "logPush"            BIT,
    "logActive"          BIT,
    "logLegacy"          BIT,
    "logObsolete"        BIT,
    "logQTW"             BIT,
    "logQTV"             BIT
);
CREATE UNIQUE INDEX "StepSystemTypes.SystemTypeID" ON "StepSystemTypes" ("SystemTypeID");
CREATE INDEX "StepSystemTypes.DisplayOrder" ON "StepSystemTypes" ("DisplayOrder");

-- Drive families, keyed by their text code ("LMYZ", "GW", "F" ...).
CREATE TABLE "AmpTypes" (
    "AmpType"      TEXT(10) NOT NULL COLLATE NOCASE,
    "AmpTypeDesc"  TEXT(100) COLLATE NOCASE,
    "DomesticAmp"  BIT,
    "DisplayOrder" LONG
);
CREATE UNIQUE INDEX "AmpTypes.AmpType" ON "AmpTypes" ("AmpType");
CREATE INDEX "AmpTypes.DisplayOrder" ON "AmpTypes" ("DisplayOrder");

------------------------------------------------------------------------------------------------
-- Products
------------------------------------------------------------------------------------------------

-- Rotary servo, DC servo, gearmotor, linear, spindle motors. Linear motors keep force in sngTc/sngTp,
-- the force constant in sngKt and m/s in sngNMax.
CREATE TABLE "Motors" (
    "lngMotorID"              LONG NOT NULL,
    "strMName"                TEXT(50) COLLATE NOCASE,
    "strMType"                TEXT(20) COLLATE NOCASE,
    "sngNMax"                 SINGLE,
    "sngTc"                   SINGLE,
    "sngTp"                   SINGLE,
    "sngPHp"                  SINGLE,
    "sngPKw"                  SINGLE,
    "sngIc"                   SINGLE,
    "sngIp"                   SINGLE,
    "sngKt"                   SINGLE,
    "sngKb"                   SINGLE,
    "sngNRated"               SINGLE,
    "sngNRatedServo"          SINGLE,
    "sngJm"                   SINGLE,
    "sngRm"                   SINGLE,
    "sngHeatF"                SINGLE,
    "sngMFrameType"           TEXT(10) COLLATE NOCASE,  -- text despite the prefix
    "strMFrameType"           TEXT(5) COLLATE NOCASE,
    "sngDIm"                  SINGLE,
    "sngLeM"                  SINGLE,
    "sngDiS"                  SINGLE,
    "sngLeS"                  SINGLE,
    "strIPSTD"                TEXT(50) COLLATE NOCASE,
    "sngTempA"                SINGLE,
    "sngTf"                   SINGLE,
    "sngTCT"                  SINGLE,
    "sngMWeight"              SINGLE,
    "sngDamping"              SINGLE,
    "sngDampingUnits"         TEXT(10) COLLATE NOCASE,
    "sngTempRise"             SINGLE,
    "strIndStd"               TEXT(30) COLLATE NOCASE,
    "sngTc6Step"              SINGLE,
    "sngTp6Step"              SINGLE,
    "sngIc6Step"              SINGLE,
    "sngKt6Step"              SINGLE,
    "sngKb6Step"              SINGLE,
    "sngIp6Step"              SINGLE,
    "sngRatedPower"           SINGLE,
    "intPoleCount"            SHORT,
    "logCustomMode"           BIT,
    "sngInductance"           SINGLE,
    "strInductanceUnits"      TEXT(10) COLLATE NOCASE,
    "sng30MinPower"           SINGLE,
    "sng1MinPower"            SINGLE,
    "sngNBase"                SINGLE,
    "sngNTaper"               SINGLE,
    "sngI30Min"               SINGLE,
    "sngRadialLoad"           SINGLE,
    "sngAxialLoad"            SINGLE,
    "strBearingLub"           TEXT(50) COLLATE NOCASE,
    "sngNoise"                SINGLE,
    "strCoolingSys"           TEXT(50) COLLATE NOCASE,
    "sngACFanI"               SINGLE,
    "sngAmbientTemp"          SINGLE,
    "sngCoilMass"             SINGLE,
    "sngCoilLength"           SINGLE,
    "sngFAttract"             SINGLE,
    "sngMotorConstant"        SINGLE,
    "sngMagnetWayMass"        SINGLE,
    "sngPolePitch"            SINGLE,
    "sngHallSensorLength"     SINGLE,
    "strVibration"            TEXT(50) COLLATE NOCASE,
    "strMagnetWay"            TEXT(50) COLLATE NOCASE,
    "logMagnet64"             BIT,
    "logMagnet128"            BIT,
    "logMagnet256"            BIT,
    "logMagnet512"            BIT,
    "logMagnet1024"           BIT,
    "sngResJ"                 SINGLE,
    "sngBrakeJ"               SINGLE,
    "sngBrakeWtAdd"           SINGLE,
    "sngBrakeLenAdd"          SINGLE,
    "sngSinEncLenAdd"         SINGLE,
    "sngSinEncBoreAdd"        SINGLE,
    "logBrake"                BIT,
    "logShaftSeal"            BIT,
    "logResolver"             BIT,
    "logIncEnc"               BIT,
    "logSinEnc"               BIT,
    "logTFX"                  BIT,
    "logBiSS"                 BIT,
    "strFBRank"               TEXT(10) COLLATE NOCASE,
    "sngStSlFric"             SINGLE,
    "sngBrakeTorque"          SINGLE,
    "sngBrakeDerate100C"      SINGLE,
    "sngEncodDerate100C"      SINGLE,
    "sngBrakeEncodDerate100C" SINGLE,
    "sngTcAltTemp"            SINGLE,
    "sngAltTemp"              SINGLE,
    "sngKtFactor"             SINGLE,
    "sngAmpTurnsLimit"        SINGLE,
    "sngTurnsPerCoil"         SINGLE,
    "sngMagnetConstant"       SINGLE,
    "sngPeakForceAtRatedSpeed" SINGLE,
    "sngBacklash"             SINGLE,
    "sngGearRatio"            SINGLE,
    "strGearheadFamily"       TEXT(50) COLLATE NOCASE,
    "sngJMo"                  SINGLE,
    "logTaLimit"              BIT,
    "curGearmotorListPrice"   CURRENCY,
    "logActuatorMotors"       BIT,
    "logSlideMotors"          BIT
);
CREATE UNIQUE INDEX "Motors.MotorID" ON "Motors" ("lngMotorID");

CREATE TABLE "StepMotors" (
    "lngMotorID"       LONG NOT NULL,
    "strMName"         TEXT(50) COLLATE NOCASE,
    "strMType"         TEXT(20) COLLATE NOCASE,
    "sngNMax"          SINGLE,
    "sngHoldingTorque" SINGLE,
    "sngDetentTorque"  SINGLE,
    "sngStepAngle"     SINGLE,
    "sngPhases"        SINGLE,
    "strWindingType"   TEXT(50) COLLATE NOCASE,
    "sngStallCurrent"  SINGLE,
    "sngAmbientTemp"   SINGLE,
    "sngRm"            SINGLE,
    "sngInductance"    SINGLE,
    "sngTempRise"      SINGLE,
    "sngJm"            SINGLE,
    "sngMWeight"       SINGLE,
    "strIndStd"        TEXT(30) COLLATE NOCASE,
    "strIpStd"         TEXT(50) COLLATE NOCASE,
    "strNotes"         LONGTEXT COLLATE NOCASE,
    "sngHeatF"         SINGLE,
    "sngDIm"           SINGLE,
    "sngLeM"           SINGLE,
    "sngDiS"           SINGLE,
    "sngLes"           SINGLE,
    "strMFrameType"    TEXT(5) COLLATE NOCASE
);
CREATE UNIQUE INDEX "StepMotors.MotorID" ON "StepMotors" ("lngMotorID");

-- Servo drives.
CREATE TABLE "Amps" (
    "lngAmpID"          LONG NOT NULL,
    "strAmpName"        TEXT(50) COLLATE NOCASE,
    "strAmpType"        TEXT(20) COLLATE NOCASE,
    "strDriveType"      TEXT(2) COLLATE NOCASE,
    "strLineFreq"       TEXT(20) COLLATE NOCASE,
    "sngLineFreq"       SINGLE,
    "strHumidity"       TEXT(20) COLLATE NOCASE,
    "sngI30Min"         SINGLE,
    "sngACFanI"         SINGLE,
    "strStorageTemp"    TEXT(20) COLLATE NOCASE,
    "strOpTemp"         TEXT(20) COLLATE NOCASE,
    "sngVBusMax"        SINGLE,
    "logCustomMode"     BIT,
    "sngIntDiss"        SINGLE,
    "strIndStd"         TEXT(30) COLLATE NOCASE,
    "sngDCIn"           SINGLE,
    "logThreePhase"     BIT,
    "logSinglePhase"    BIT,
    "sngACIn"           SINGLE,
    "sngFormFactor"     SINGLE,
    "strCommutType"     TEXT(20) COLLATE NOCASE,
    "strAt"             TEXT(20) COLLATE NOCASE,
    "sngDd"             SINGLE,
    "sngDw"             SINGLE,
    "sngDh"             SINGLE,
    "sngDVolt"          SINGLE,
    "sngWam"            SINGLE,
    "sngWae"            SINGLE,
    "sngRegR"           SINGLE,
    "sngRegW"           SINGLE,
    "sngDpt"            SINGLE,
    "sngDp"             SINGLE,
    "sngDc"             SINGLE,
    "logPI"             BIT,
    "curDriveListPrice" CURRENCY,
    "sngCapEn115"       SINGLE,
    "sngCapEn230"       SINGLE,
    "sngCapEn400"       SINGLE,
    "sngCapEn480"       SINGLE,
    "logActuatorDrives" BIT,
    "logSlidesDrives"   BIT
);
CREATE UNIQUE INDEX "Amps.AmpID" ON "Amps" ("lngAmpID");

-- Step drives. strIntDiss is text here (single in Amps).
CREATE TABLE "StepAmps" (
    "lngAmpID"       LONG NOT NULL,
    "strAmpName"     TEXT(50) COLLATE NOCASE,
    "strDriveType"   TEXT(2) COLLATE NOCASE,
    "logPI"          BIT,
    "sngACIn"        SINGLE,
    "sngLineFreq"    SINGLE,
    "sngDcIn"        SINGLE,
    "strDCRange"     TEXT(50) COLLATE NOCASE,
    "strOpTemp"      TEXT(20) COLLATE NOCASE,
    "strStorageTemp" TEXT(20) COLLATE NOCASE,
    "strHumidity"    TEXT(20) COLLATE NOCASE,
    "strIntDiss"     TEXT(20) COLLATE NOCASE,
    "sngWAm"         SINGLE,
    "strIndStd"      TEXT(30) COLLATE NOCASE,
    "sngDh"          SINGLE,
    "sngDw"          SINGLE,
    "sngDd"          SINGLE
);
CREATE UNIQUE INDEX "StepAmps.AmpID" ON "StepAmps" ("lngAmpID");

-- Electric cylinders. The id is numbered by the table on AddNew, and the definition windows also
-- write an explicit Max+1. The index keeps its historical name and is unique here (ids are Max+1).
-- sngStrokeLimit and sngStrokeDBAdder are read by the stroke equations and data sheets.
CREATE TABLE "Actuators" (
    "lngActuatorID"              COUNTER NOT NULL,
    "strModelNumber"             TEXT(20) COLLATE NOCASE,
    "sngActuatorPeakForce"       SINGLE,
    "sngActuatorContinuousForce" SINGLE,
    "sngActuatorMaxSpeed"        SINGLE,
    "strScrewType"               TEXT(10) COLLATE NOCASE,
    "sngActDuty"                 SINGLE,
    "sngLead"                    SINGLE,
    "sngRatio"                   SINGLE,
    "sngActMinLength"            SINGLE,
    "sngActMaxLength"            SINGLE,
    "sngActIncrLength"           SINGLE,
    "strActSealingStandard"      TEXT(40) COLLATE NOCASE,
    "strActSealingOption"        TEXT(40) COLLATE NOCASE,
    "sngBaseLength"              SINGLE,
    "sngIncrementalLength"       SINGLE,
    "sngActuatorWidth"           SINGLE,
    "sngActuatorHeight"          SINGLE,
    "sngBaseWeight"              SINGLE,
    "sngIncrementalWeight"       SINGLE,
    "sngRootDia"                 SINGLE,
    "sngOALAdd"                  SINGLE,
    "sngThreadLengthAdd"         SINGLE,
    "sngBaseModelJ"              SINGLE,
    "sngStrokeJAdder"            SINGLE,
    "sngLoadJAdder"              SINGLE,
    "sngCriticalNFactor"         SINGLE,
    "sngFixSFactor"              SINGLE,
    "sngPivotEndFactor"          SINGLE,
    "sngLimitSWAdder"            SINGLE,
    "logCustomMode"              BIT,
    "sngTqFrict"                 SINGLE,
    "sngEffScrew"                SINGLE,
    "sngMaxTorque"               SINGLE,
    "sngThrustLimit"             SINGLE,
    "sngEffReducer"              SINGLE,
    "strMotorMount"              TEXT(20) COLLATE NOCASE,
    "strFrameType"               TEXT(5) COLLATE NOCASE,
    "sngThrustDerate"            SINGLE,
    "sng25kmLoad"                SINGLE,
    "sngTqCoeff"                 SINGLE,
    "sngTqExp"                   SINGLE,
    "sngActuatorMaxSpeed_120V"   SINGLE,
    "sngActuatorMaxSpeed_240V"   SINGLE,
    "sngActuatorMaxSpeed_400V"   SINGLE,
    "sngActuatorMaxSpeed_480V"   SINGLE,
    "sngStrokeLimit"             SINGLE,
    "sngStrokeDBAdder"           SINGLE
);
CREATE UNIQUE INDEX "Actuators.lngActuatorID" ON "Actuators" ("lngActuatorID");

-- Precision tables and rodless positioners (told apart by the flags of their system type).
-- sngEffScrew is read by the curve builder and bound by the specification windows.
CREATE TABLE "Slides" (
    "lngSlideID"              COUNTER NOT NULL,
    "strModelNumber"          TEXT(30) COLLATE NOCASE,
    "logCustomMode"           BIT,
    "sngSlidePeakForce"       SINGLE,
    "sngSlideContinuousForce" SINGLE,
    "sngSlideMaxSpeed"        SINGLE,
    "strScrewType"            TEXT(10) COLLATE NOCASE,
    "sngSlideDuty"            SINGLE,
    "sngLead"                 SINGLE,
    "sngRatio"                SINGLE,
    "sngSlideMinLength"       SINGLE,
    "sngSlideMaxLength"       SINGLE,
    "sngSlideIncrLength"      SINGLE,
    "strSlideSealingStd"      TEXT(40) COLLATE NOCASE,
    "strSlideSealingOption"   TEXT(40) COLLATE NOCASE,
    "sngBaseLength"           SINGLE,
    "sngIncrementalLength"    SINGLE,
    "sngSlideWidth"           SINGLE,
    "sngSlideHeight"          SINGLE,
    "sngBaseWeight"           SINGLE,
    "sngIncrementalWeight"    SINGLE,
    "sngRootDia"              SINGLE,
    "sngOALAdd"               SINGLE,
    "sngThreadLengthAdd"      SINGLE,
    "sngBaseModelJ"           SINGLE,
    "sngStrokeJAdder"         SINGLE,
    "sngLoadJAdder"           SINGLE,
    "sngCriticalNFactor"      SINGLE,
    "sngFixSFactor"           SINGLE,
    "sngPivotEndFactor"       SINGLE,
    "sngLimitSWAdder"         SINGLE,
    "sngTqFrict"              SINGLE,
    "sngEffReducer"           SINGLE,
    "sngThrustDerate"         SINGLE,
    "sng25kmLoad"             SINGLE,
    "sngTqCoeff"              SINGLE,
    "sngTqExp"                SINGLE,
    "sngSlideMaxSpeed_120V"   SINGLE,
    "sngSlideMaxSpeed_240V"   SINGLE,
    "sngSlideMaxSpeed_400V"   SINGLE,
    "sngSlideMaxSpeed_480V"   SINGLE,
    "strMotorMount"           TEXT(20) COLLATE NOCASE,
    "sngStrokeLimit"          SINGLE,
    "sngStrokeDBAdder"        SINGLE,
    "sngThrustLimit"          SINGLE,
    "strFrameType"            TEXT(5) COLLATE NOCASE,
    "sngMaxTorque"            SINGLE,
    "sngEffScrew"             SINGLE
);
CREATE UNIQUE INDEX "Slides.lngSlideID" ON "Slides" ("lngSlideID");

------------------------------------------------------------------------------------------------
-- Systems: a motor with a drive (and an actuator or slide). The search writes its required values,
-- ratios, margin ratios and pass flags into the row of the system itself.
------------------------------------------------------------------------------------------------

CREATE TABLE "Systems" (
    "SystemID"                    LONG NOT NULL,
    "SystemName"                  TEXT(70) COLLATE NOCASE,  -- the definition windows allow 70
    "SystemType"                  TEXT(255) COLLATE NOCASE,
    "SystemTypeID"                LONG,
    "MotorID"                     LONG,
    "AmpID"                       LONG,
    "lngActuatorID"               LONG,                     -- -1 or Null: none
    "lngSlideID"                  LONG,                     -- -1 or Null: none
    "SysVoltage"                  SINGLE,
    "IntSortOrder"                SHORT,
    "logPush"                     BIT,
    "logActive"                   BIT,
    "logLegacy"                   BIT,
    "logObsolete"                 BIT,
    "logMeets1MInches"            BIT,
    "sngRatioTp"                  SINGLE,
    "sngMarratSvTp"               SINGLE,
    "sngRatioTc"                  SINGLE,
    "sngMarratSvTc"               SINGLE,
    "sngRatioN"                   SINGLE,
    "sngMarratSvN"                SINGLE,
    "sngRatioJ"                   SINGLE,
    "sngMarratSvJ"                SINGLE,
    "logMarratSvTp"               BIT,
    "logMarratSvTc"               BIT,
    "logMarratSvN"                BIT,
    "logMarratSvJ"                BIT,
    "sngPeakTorqueRequired"       SINGLE,
    "sngPeakSpeedRequired"        SINGLE,
    "sngContinuousTorqueRequired" SINGLE,
    "sngContinuousSpeedRequired"  SINGLE,
    "sngRatioPower"               SINGLE,
    "sngPowerRequired"            SINGLE,
    "sngWattsProfile"             SINGLE,
    "sngWattsRegenProfile"        SINGLE,
    "sngJoulesNegMaxProfile"      SINGLE,
    "sngMarginPc"                 SINGLE,
    "sngMargin50Pc"               SINGLE,
    "sngMarginN"                  SINGLE,
    "sngMaxForceReqd"             SINGLE,
    "sngPeakPowerReqd"            SINGLE,
    "sngJoulesSegNegSys"          SINGLE,
    "sngTotalProfileTime"         SINGLE,
    "sngNMaxAtMaxNegSeg"          SINGLE,
    "sngTpAtMaxNegSeg"            SINGLE,
    "sngNcRange"                  SINGLE,
    "sngN30Range"                 SINGLE,
    "logValidAmpFoldback"         BIT,
    "sngMaxSpeedReqd"             SINGLE,
    "sngMaxSpeedForceReqd"        SINGLE,
    "sngTAtNMax"                  SINGLE,
    "sngNMax"                     SINGLE,
    "sngRatioTa"                  SINGLE,
    "sngMarratSvTa"               SINGLE,
    "logMarratSvTa"               BIT,
    "sngRatioTeqm"                SINGLE,
    "sngTeqmRequired"             SINGLE,
    "sngPeakAccelTorqueRequired"  SINGLE
);
CREATE UNIQUE INDEX "Systems.Primary" ON "Systems" ("SystemID");

CREATE TABLE "StepSystems" (
    "SystemID"              LONG NOT NULL,
    "SystemName"            TEXT(50) COLLATE NOCASE,  -- the step definition window allows 50
    "SystemType"            TEXT(255) COLLATE NOCASE,
    "SystemTypeID"          LONG,
    "MotorID"               LONG,
    "AmpID"                 LONG,
    "IntSortOrder"          SHORT,
    "logPush"               BIT,
    "logActive"             BIT,
    "logLegacy"             BIT,
    "logObsolete"           BIT,
    "sngRatioTc"            SINGLE,
    "sngRatioN"             SINGLE,
    "sngRatioJ"             SINGLE,
    "sngMarratSvTc"         SINGLE,
    "sngMarratSvN"          SINGLE,
    "sngMarratSvJ"          SINGLE,
    "logMarratSvTc"         BIT,
    "logMarratSvN"          BIT,
    "logMarratSvJ"          BIT,
    "sngPeakTorqueRequired" SINGLE,
    "sngPeakSpeedRequired"  SINGLE,
    "sngTAtNMax"            SINGLE,
    "sngNMax"               SINGLE
);
CREATE UNIQUE INDEX "StepSystems.Primary" ON "StepSystems" ("SystemID");

------------------------------------------------------------------------------------------------
-- Performance curves: one row per point. The points of a system are read in index order: SystemID,
-- then insertion order. PointID is numbered by the table.
------------------------------------------------------------------------------------------------

CREATE TABLE "ContinuousCurves" (
    "SystemID"       LONG,
    "sngTorque"      SINGLE,
    "sngTorqueUnits" TEXT(10) COLLATE NOCASE,
    "sngSpeed"       SINGLE,
    "sngSpeedUnits"  TEXT(10) COLLATE NOCASE,
    "PointID"        COUNTER NOT NULL
);
CREATE INDEX "ContinuousCurves.SystemID" ON "ContinuousCurves" ("SystemID");
CREATE UNIQUE INDEX "ContinuousCurves.PointID" ON "ContinuousCurves" ("PointID");

CREATE TABLE "PeakCurves" (
    "SystemID"       LONG,
    "sngTorque"      SINGLE,
    "sngTorqueUnits" TEXT(10) COLLATE NOCASE,
    "sngSpeed"       SINGLE,
    "sngSpeedUnits"  TEXT(10) COLLATE NOCASE,
    "PointID"        COUNTER NOT NULL
);
CREATE INDEX "PeakCurves.SystemID" ON "PeakCurves" ("SystemID");
CREATE UNIQUE INDEX "PeakCurves.PointID" ON "PeakCurves" ("PointID");

CREATE TABLE "StepCurves" (
    "SystemID"       LONG,
    "sngTorque"      SINGLE,
    "sngTorqueUnits" TEXT(10) COLLATE NOCASE,
    "sngSpeed"       SINGLE,
    "sngSpeedUnits"  TEXT(10) COLLATE NOCASE,
    "PointID"        COUNTER NOT NULL
);
CREATE INDEX "StepCurves.SystemID" ON "StepCurves" ("SystemID");
CREATE UNIQUE INDEX "StepCurves.PointID" ON "StepCurves" ("PointID");

-- Curve points at an alternate temperature rise (AltTemp, degrees C, may be Null).
-- Column order is the one an older catalog gets when the structure check creates the table.
-- PointID is unique here, as in the other curve tables (the table numbers it).
CREATE TABLE "AltTempCurves" (
    "SystemID"       LONG,
    "sngTorque"      SINGLE,
    "sngSpeed"       SINGLE,
    "PointID"        COUNTER NOT NULL,
    "sngTorqueUnits" TEXT(10) COLLATE NOCASE,
    "sngSpeedUnits"  TEXT(10) COLLATE NOCASE,
    "AltTemp"        LONG
);
CREATE INDEX "AltTempCurves.SystemID" ON "AltTempCurves" ("SystemID");
CREATE UNIQUE INDEX "AltTempCurves.PointID" ON "AltTempCurves" ("PointID");

-- The database layer's own: the highest number each table has given, so that a number is never given again
-- after its row was deleted (a new system never takes a deleted one's id, nor the curve points kept under it).
CREATE TABLE "qv_counters" (
    "tbl"  TEXT(64) COLLATE NOCASE NOT NULL,
    "last" LONG
);
CREATE UNIQUE INDEX "qv_counters.Primary" ON "qv_counters" ("tbl");
