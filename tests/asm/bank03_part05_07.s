; Bank $03 $A800-$BFFF as the game runs it: the root of the type-1 object at $0CC8 and
; the dispatchers of its states, the sub-states of state 2 and its flicker step, the
; dispatcher of the window-mask effect, and the dispatchers of the objects of handler
; table T6 slots 13 and 14; the finishers and animation sets that state 2 reaches, built
; from their effects. What is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B00_TRANSFER    = $00872F       ; transfer-list entries, Y = descriptor
B00_TASK1       = $00B1DC       ; start task slot 1
B00_TASK2       = $00B5A5       ; start task slot 2
B01_REQUEST     = $01802B       ; request ring writer, A = code
B01_COLOURS     = $01805B       ; colour loader, Y = list
B02_ON_SCREEN   = $02D636       ; on-screen test
B02_MOVE        = $02D78E       ; motion step of the record at D
B02_FIND_SMALL  = $02D859       ; free record of the small object list
B02_FIND_MAIN   = $02D8A7       ; free record of the first part of the main object list
B02_SMALL_2A    = $02FCB1       ; start a small object of type $2A, A = parameter
B04_PLAYER_CLR  = $048E81       ; clear player bytes
B04_PLAYER_COL  = $048E49       ; the player's colour list
B04_PLAYER_PAL  = $04B6D0       ; reload the player's colours
B04_ANIM_START  = $04B967       ; start sequence A of animation +$16
B04_ANIM_STEP   = $04B94A       ; advance the animation stream
B04_FRAME_GFX   = $04BCA2       ; queue the frame graphics
B04_OVERLAP     = $04CC5C       ; hitbox overlap with the record at X
B04_REQ_D169    = $04D169       ; player request
B04_REQ_D1CA    = $04D1CA       ; player request
B04_REQ_D1EF    = $04D1EF       ; player request

ANIM_FINISH     = $BB04         ; start animation A, frame graphics, on-screen test
STEP_FINISH     = $BB11         ; step the animation, frame graphics, on-screen test
SET_ANIM_00     = $BB66         ; animation set $00
SET_ANIM_33     = $BB75         ; animation set $33

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

  .a8
  .i8

; ---- $A822: root of the type-1 object, by the state +$01 ----
  pad_to $A822
  at $A822
RA822:
  ldx $01
  jmp ($A827,x)
  at $A827
  .word $A83F, $AA02, $AD0F, $AEF9, $AFD5, $B020, $B0DC, $B21C, $B373, $B53D, $BA33, $BA5E

; ---- $A83F: state 0 ----
  at $A83F
RA83F:
  ldx $02
  at $A841
  jmp ($A844,x)
  at $A844
  .word $A85C, $A8B1, $A8D6, $A90B, $A926, $A970, $A991, $BAD1, $A9B4, $A9CF, $A9EE, $A9FF

; ---- $AA02: state 2 ----
  pad_to $AA02
  at $AA02
RAA02:
  ldx $02
  at $AA04
  jmp ($AA07,x)
  at $AA07
  .word $AA29, $AA6F, $AAE9, $AAFD, $AB59, $AB8D, $ABBB, $ABDA, $ABF2
  .word $ABD1, $AC2D, $ABD1, $AC57, $ACB6, $ACC9, $ABD1, $ACDC

; ---- $AA29: sub-state $00, set-up, then the contact test in the same frame ----
  at $AA29
RAA29:
  inc $02
  inc $02
  lda #$30
  sta $18
  lda #$04
  sta $12
  at $AA35
  jsr SET_ANIM_00
  at $AA38
  inc $1F45
  inc $1F4F
  inc $1F1D
  stz $09E6
  stz $0A43
  inc $30
  lda $09E9
  sta $11
  rep #$20
  .a16
  lda $09DD
  sta $05
  lda $09E0
  sta $08
  lda $09F8
  sta $20
  sep #$20
  .a8
  lda #$03
  sta $43
  clc
  lda #$50
  adc $0A4B
  at $AA6B
  jsl B04_ANIM_START

; ---- $AA6F: sub-state $02, contact with the linked record ----
  at $AA6F
RAA6F:
  rep #$10
  .i16
  ldx $0C
  at $AA73
  jsl B04_OVERLAP
  at $AA77
  bcc @finish
  at $AA79
  lda #$0D
  at $AA7B
  jsl B01_REQUEST
  at $AA7F
  lda #$04
  sta a:$0001,x
  at $AA84
  jsl B04_PLAYER_CLR
  .i8
  at $AA88
  jsl B04_PLAYER_PAL
  at $AA8C
  inc $0A54
  lda #$04
  sta a:$0001,x
  inc $02
  inc $02
  lda #$78
  sta $3C
  at $AA9C
  jsr SET_ANIM_33
  at $AA9F
  lda #$1C
  at $AAA1
  jsl B04_ANIM_START
  at $AAA5
  inc $3D
  inc $3E
  at $AAA9
  jsl B02_FIND_SMALL
  .i16
  at $AAAD
  bne @finish
  at $AAAF
  inc a:$0000,x
  lda #$10
  sta a:$000A,x
  lda #$1E
  sta a:$0002,x
  lda #$01
  sta a:$0003,x
  lda #$1C
  sta a:$000B,x
  ldy $1E
  lda a:$0011,y
  clc
  adc #$02
  sta a:$0011,x
  rep #$20
  .a16
  lda $05
  sta a:$0005,x
  lda $08
  sta a:$0008,x
  lda #$0D05
  sta a:$000C,x
  txa
  sta $3F
  .a8
@finish:
  at $AAE6
  jmp STEP_FINISH
  .i8

; ---- $AAE9: sub-state $04, flicker and timer, then the type-$2A object ----
  at $AAE9
RAAE9:
  jsr Flicker
  at $AAEC
  dec $3C
  bne @finish
  at $AAF0
  inc $02
  inc $02
  lda #$31
  at $AAF6
  jsl B02_SMALL_2A
@finish:
  at $AAFA
  jmp STEP_FINISH

; ---- $AAFD: sub-state $06, the second record ----
  at $AAFD
RAAFD:
  jsr Flicker
  at $AB00
  lda $1F3F
  bmi @finish
  at $AB05
  inc $02
  inc $02
  at $AB09
  jsl B02_FIND_SMALL
  .i16
  at $AB0D
  bne @widths
  at $AB0F
  inc a:$0000,x
  lda #$10
  sta a:$000A,x
  lda #$1E
  sta a:$0002,x
  sta a:$0003,x
  lda #$1A
  sta a:$000B,x
  lda #$21
  sta a:$0011,x
  rep #$20
  .a16
  lda $1E5D
  clc
  adc #$0100
  sta a:$0005,x
  lda $1E60
  clc
  adc #$0040
  sta a:$0008,x
  lda #$FC00
  sta a:$001A,x
  lda #$FF00
  sta a:$001C,x
  lda #$0D06
  sta a:$000C,x
  txa
  sta $41
@widths:
  at $AB54
  sep #$30
  .a8
  .i8
@finish:
  at $AB56
  jmp STEP_FINISH

; ---- $AB59: sub-state $08, the second record moves down to Y $068F ----
  at $AB59
RAB59:
  jsr Flicker
  at $AB5C
  rep #$20
  .a16
  phd
  lda $41
  tcd
  at $AB62
  jsl B02_MOVE
  at $AB66
  lda $0CCD
  cmp $05
  bmi @down
  at $AB6D
  stz $1A
@down:
  at $AB6F
  lda $08
  cmp #$068F
  bpl @there
  at $AB76
  pld
  jmp STEP_FINISH
@there:
  at $AB7A
  lda #$068F
  sta $08
  pld
  sep #$20
  .a8
  inc $02
  inc $02
  lda #$3C
  sta $3C
  jmp STEP_FINISH

; ---- $AB8D: sub-state $0A, timer, then speeds ----
  at $AB8D
RAB8D:
  jsr Flicker
  at $AB90
  dec $3C
  bne @finish
  at $AB94
  lda #$04
  sta $1F22
  inc $02
  inc $02
  stz $3D
  rep #$10
  .i16
  ldx $41
  lda #$80
  sta a:$000B,x
  lda #$78
  sta $3C
  rep #$20
  .a16
  lda #$0300
  sta $1A
  lda #$0200
  sta $1C
  .a8
  .i8
@finish:
  at $ABB8
  jmp STEP_FINISH

; ---- $ABBB: sub-state $0C, timer, then animation $7B ----
  at $ABBB
RABBB:
  jsr Flicker
  at $ABBE
  dec $3C
  beq @next
  at $ABC2
  jmp STEP_FINISH
@next:
  at $ABC5
  inc $02
  inc $02
  at $ABC9
  jsr SET_ANIM_00
  at $ABCC
  lda #$7B
  jmp ANIM_FINISH

; ---- $ABD1: sub-states $12, $16 and $1E, timer ----
  at $ABD1
RABD1:
  dec $3C
  bne @wait
  at $ABD5
  inc $02
  inc $02
@wait:
  at $ABD9
  rtl

; ---- $AC2D: sub-state $14, record of type $20 ----
  pad_to $AC2D
  at $AC2D
RAC2D:
  inc $02
  inc $02
  lda #$9E
  sta $3C
  at $AC35
  jsl B02_FIND_MAIN
  .i16
  at $AC39
  bne @done
  at $AC3B
  inc a:$0000,x
  lda #$20
  sta a:$000A,x
  lda #$01
  sta a:$000B,x
  rep #$20
  .a16
  lda #$1170
  sta a:$0005,x
  lda #$0606
  sta a:$0008,x
  .a8
@done:
  at $AC56
  rtl
  .i8

; ---- $AC57: sub-state $18, the player placed, requests ----
  at $AC57
RAC57:
  inc $02
  inc $02
  ldy #$5C
  at $AC5D
  jsl B00_TRANSFER
  at $AC61
  ldy #$D0
  at $AC63
  jsl B01_COLOURS
  at $AC67
  lda #$3C
  sta $3C
  stz $1F1D
  inc $09E6
  dec $0A54
  lda #$02
  sta $0A8E
  tsb $1FFF
  lda #$04
  sta $09DA
  stz $09DB
  lda #$1C
  sta $1FD2
  sta $09FF
  stz $1F22
  rep #$20
  .a16
  lda #$1170
  sta $09DD
  lda #$05E0
  sta $09E0
  lda #$B40E
  sta $09F8
  sep #$20
  .a8
  lda #$04
  trb $0A03
  at $ACAA
  jsl B04_PLAYER_COL
  at $ACAE
  jsl B04_REQ_D169
  at $ACB2
  jml B04_REQ_D1CA

; ---- $ACB6: sub-state $1A, task slot 1 ----
  at $ACB6
RACB6:
  lda $1F18
  sta $43
  lda #$0F
  sta $1F18
  at $ACC0
  jsl B00_TASK1
  at $ACC4
  inc $02
  inc $02
  at $ACC8
  rtl

; ---- $ACC9: sub-state $1C, wait for task slot 1, task slot 2 ----
  at $ACC9
RACC9:
  lda a:$0040
  bne @wait
  at $ACCE
  inc $02
  inc $02
  lda #$01
  sta $1F19
  at $ACD7
  jsl B00_TASK2
@wait:
  at $ACDB
  rtl

; ---- $ACDC: sub-state $20, the end ----
  at $ACDC
RACDC:
  lda $0A03
  bit #$04
  beq @wait
  at $ACE3
  dec $1F45
  dec $1F4F
  lda $43
  sta $1F18
  stz $1F19
  at $ACF1
  jsl B04_REQ_D1EF
  at $ACF5
  stz $00
@wait:
  at $ACF7
  rtl

; ---- $ACF8: flicker step, bit 0 of the first record's +$03 every third call ----
  at $ACF8
RACF8:
Flicker:
  rep #$10
  .i16
  dec $43
  bne @done
  at $ACFE
  lda #$03
  sta $43
  ldx $3F
  lda a:$0003,x
  eor #$01
  sta a:$0003,x
@done:
  at $AD0C
  sep #$10
  .i8
  at $AD0E
  rts

; ---- $AD0F: state 4 ----
  at $AD0F
RAD0F:
  ldx $02
  at $AD11
  jmp ($AD14,x)
  at $AD14
  .word $AD26, $AD60, $AD70, $AD9C, $ADC6, $ADD3, $AE56, $AE85, $AEB6

; ---- $AEF9: state 6 ----
  pad_to $AEF9
  at $AEF9
RAEF9:
  ldx $02
  at $AEFB
  jmp ($AEFE,x)
  at $AEFE
  .word $AF0E, $AF67, $AF89, $BAD1, $A9B4, $A9CF, $A9EE, $AFB3

; ---- $AFD5: state 8 ----
  pad_to $AFD5
  at $AFD5
RAFD5:
  ldx $02
  at $AFD7
  jmp ($AFDA,x)
  at $AFDA
  .word $AFE2, $B00E, $BAD1, $B01D

; ---- $B020: state $0A ----
  pad_to $B020
  at $B020
RB020:
  ldx $02
  at $B022
  jmp ($B025,x)
  at $B025
  .word $B043, $B068, $B091, $B0AD, $BAD1, $B0AD, $BAD1, $B0AD, $BAD1, $B0AD, $BAD1, $B0BE
  .word $A9CF, $A9EE, $A9FF

; ---- $B0DC: state $0C ----
  pad_to $B0DC
  at $B0DC
RB0DC:
  ldx $02
  at $B0DE
  jmp ($B0E1,x)
  at $B0E1
  .word $B0FB, $B068, $B122, $BAD1, $B144, $B15A, $B185, $B1CC, $BAD1, $B1FD, $A9CF, $A9EE
  .word $B20F

; ---- $B21C: state $0E, the counters held at 7 ----
  pad_to $B21C
  at $B21C
RB21C:
  lda #$07
  sta $1F4F
  sta $1F45
  ldx $02
  at $B226
  jmp ($B229,x)
  at $B229
  .word $B23B, $B297, $B2A7, $B318, $BAD1, $B1FD, $A9CF, $A9EE, $B33D

; ---- $B373: state $10 ----
  pad_to $B373
  at $B373
RB373:
  ldx $02
  at $B375
  jmp ($B378,x)
  at $B378
  .word $B38E, $B3D0, $B405, $BAD1, $B41D, $B3D0, $B443, $B458, $B4B7, $B4C7, $B4E0

; ---- $B53D: state $12 ----
  pad_to $B53D
  at $B53D
RB53D:
  ldx $02
  at $B53F
  jmp ($B542,x)
  at $B542
  .word $B570, $B590, $B5DB, $B625, $B645, $B6A5, $BAD1, $B6D1, $B6EC, $B700, $A9CF, $B741
  .word $B747, $B76D, $B786, $B7AA, $B7BA, $B7E5, $B7FB, $B816, $B83B, $B84E, $B863

; ---- $B863: window-mask effect, by the step +$03 ----
  pad_to $B863
  at $B863
RB863:
  jsl B02_ON_SCREEN
  at $B867
  stz $1F36
  ldx $03
  jmp ($B86F,x)
  at $B86F
  .word $B877, $B916, $B93C, $B965

; ---- $BB04: start animation A, refresh the graphics, on-screen test (built from its effects) ----
  pad_to $BB04
  at $BB04
RBB04:
  sep #$30
  jsl B04_ANIM_START
  jsr Refresh
  jml B02_ON_SCREEN

; ---- $BB11: step the animation, refresh the graphics, on-screen test (built from its effects) ----
  at $BB11
RBB11:
  sep #$30
  jsl B04_ANIM_STEP
  jsr Refresh
  jml B02_ON_SCREEN

; ---- $BB1E: graphics refresh when the frame index or the frame table changed (built from its effects) ----
  at $BB1E
Refresh:
  lda $17
  and #$7F
  cmp $45
  sta $45
  bne @queue
  lda $31
  cmp $44
  beq @seen
@queue:
  jsl B04_FRAME_GFX
@seen:
  lda $31
  sta $44
  rts

; ---- $BB66, $BB75: animation sets $00 and $33 (built from their effects) ----
  pad_to $BB66
  at $BB66
RBB66:
  sep #$30
  lda #$00
  sta $16
  lda #$45
  sta $31
  lda #$CE
  sta $32
  rts
  at $BB75
RBB75:
  sep #$30
  lda #$33
  sta $16
  lda #$34
  sta $31
  lda #$D3
  sta $32
  rts

; ---- $BB98: object of handler table T6 slot 14, by the state +$01 ----
  pad_to $BB98
  at $BB98
RBB98:
  ldx $01
  jmp ($BB9D,x)
  at $BB9D
  .word $BBA3, $BBC5, $BD7C

; ---- $BBC5: its state 2, by the sub-state +$02 ----
  pad_to $BBC5
  at $BBC5
RBBC5:
  ldx $02
  jmp ($BBCA,x)
  at $BBCA
  .word $BBDC, $BC06, $BC53, $BC6D, $BC7E, $BC9D, $BCB2, $BCC9, $BCE3

; ---- $BD80: object of handler table T6 slot 13, by the state +$01 ----
  pad_to $BD80
  at $BD80
RBD80:
  ldx $01
  jmp ($BD85,x)
  at $BD85
  .word $BD8D, $BDBF

; ---- $BDBF: its state 2, by the sub-state +$02 ----
  pad_to $BDBF
  at $BDBF
RBDBF:
  ldx $02
  jmp ($BDC4,x)
  at $BDC4
  .word $BDCC, $BEDF, $BEF0, $BF01

; ---- $BDCC: the sequencer, by the step +$03 ----
  at $BDCC
RBDCC:
  ldx $03
  jmp ($BDD1,x)
  at $BDD1
  .word $BDE7, $BE10, $BE27, $BE3A, $BE4C, $BE5D, $BE6D, $BE7B, $BE8B, $BE9C, $BEAD

; ---- $BEDF, $BEF0, $BF01: the sliders' branches, by the step +$03 ----
  pad_to $BEDF
  at $BEDF
RBEDF:
  ldx $03
  jmp ($BEE4,x)
  at $BEE4
  .word $BF76, $BFB8, $BFE5, $BFF1, $C001, $C025
  at $BEF0
  ldx $03
  jmp ($BEF5,x)
  at $BEF5
  .word $BF5C, $BFB8, $BFE5, $BFF1, $C001, $C025
  at $BF01
  ldx $03
  jmp ($BF06,x)
  at $BF06
  .word $BF12, $BFB8, $BFE5, $BFF1, $C001, $C025
  at $BF12

  pad_to $10000
